#pragma once
// The typed contents of a store bundle ("contents"): plain records read by the general serializer,
// each element's class chosen by its "type" through the converter below. An unknown type stays a
// base-class element.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"

class ServiceStoreBundleItemData {
  public:
    // Reads "type" and builds the matching class; writes any element back with its own members.
    class BundleItemConverter {
      public:
        std::shared_ptr<ServiceStoreBundleItemData> Read(const nlohmann::json& j) const;
        // The same over the reply's tree, read in place.
        std::shared_ptr<ServiceStoreBundleItemData> Read(const jsonnode::Node& j) const;
        void Write(nlohmann::json& j, const ServiceStoreBundleItemData& value) const;

      private:
        template <class J>
        static std::shared_ptr<ServiceStoreBundleItemData> ReadElement(const J& j);
    };

    // The discriminator text.
    std::string IP;
    // A description shown as tooltip.
    std::string Descriptor;

    ServiceStoreBundleItemData() = default;
    virtual ~ServiceStoreBundleItemData() = default;

    static const BundleItemConverter& Converter();

  protected:
    virtual void ReadMembers(const nlohmann::json& j);
    virtual void ReadMembers(const jsonnode::Node& j);
    virtual void WriteMembers(nlohmann::json& j) const;
};

class ServiceStoreBundleItemCardData : public ServiceStoreBundleItemData {
  public:
    int CardID = 0;
    int CardLevel = 1;
    int FoilID = 0;
    bool IsFoil = false;
    int Quantity = 0;

  protected:
    void ReadMembers(const nlohmann::json& j) override;
    void ReadMembers(const jsonnode::Node& j) override;
    void WriteMembers(nlohmann::json& j) const override;
};

class ServiceStoreBundleItemRandomCardData : public ServiceStoreBundleItemData {
  public:
    // Above 0: also the minimum and the maximum rarity.
    int Rarity = 0;
    int MinRarity = 0;
    int MaxRarity = 0;
    std::string Trait;
    // The show ("ip"); hides the discriminator of the base.
    std::string IP;
    int Quantity = 0;
    // Copies of each card.
    int Copies = 0;
    int MinPower = 0;
    int MaxPower = 0;
    std::vector<int> Sets;
    int CardLevel = 1;
    int FoilID = 0;
    bool IsFoil = false;

  protected:
    void ReadMembers(const nlohmann::json& j) override;
    void ReadMembers(const jsonnode::Node& j) override;
    void WriteMembers(nlohmann::json& j) const override;
};

class ServiceStoreBundleItemInventoryData : public ServiceStoreBundleItemData {
  public:
    int InventoryId = 0;
    int Quantity = 0;

  protected:
    void ReadMembers(const nlohmann::json& j) override;
    void ReadMembers(const jsonnode::Node& j) override;
    void WriteMembers(nlohmann::json& j) const override;
};

class ServiceStoreBundleItemGenericData : public ServiceStoreBundleItemData {
  public:
    std::string Name;
    std::string IconAssetName;
    int IconBundleId = 0;
    std::string TooltipText;
    int Quantity = 0;

  protected:
    void ReadMembers(const nlohmann::json& j) override;
    void ReadMembers(const jsonnode::Node& j) override;
    void WriteMembers(nlohmann::json& j) const override;
};

class ServiceStoreBundleItemHardCurrencyData : public ServiceStoreBundleItemData {
  public:
    int Quantity = 0;

  protected:
    void ReadMembers(const nlohmann::json& j) override;
    void ReadMembers(const jsonnode::Node& j) override;
    void WriteMembers(nlohmann::json& j) const override;
};

class ServiceStoreBundleItemHeroTokenData : public ServiceStoreBundleItemData {
  public:
    int Quantity = 0;
    // A leader card id in decimal, "random" or empty.
    std::string CommanderID;
    std::string Name;
    std::vector<int> Sets;

  protected:
    void ReadMembers(const nlohmann::json& j) override;
    void ReadMembers(const jsonnode::Node& j) override;
    void WriteMembers(nlohmann::json& j) const override;
};

// Lists of elements (and records holding them) are read from the tree's nodes in place; the
// members read as the serializer reads them from the same text.
inline void from_node(const jsonnode::Node& j, std::shared_ptr<ServiceStoreBundleItemData>& value) {
    value = ServiceStoreBundleItemData::Converter().Read(j);
}

namespace nlohmann {
template <>
struct adl_serializer<std::shared_ptr<ServiceStoreBundleItemData>> {
    static void from_json(const json& j, std::shared_ptr<ServiceStoreBundleItemData>& value) {
        value = ServiceStoreBundleItemData::Converter().Read(j);
    }
    static void to_json(json& j, const std::shared_ptr<ServiceStoreBundleItemData>& value) {
        if (value) {
            ServiceStoreBundleItemData::Converter().Write(j, *value);
        } else {
            j = nullptr;
        }
    }
};
}  // namespace nlohmann
