#include "records/ServiceStoreBundleItemData.h"

using jsonbinding::ReadMember;
using jsonbinding::WriteMember;

std::shared_ptr<ServiceStoreBundleItemData> ServiceStoreBundleItemData::BundleItemConverter::Read(
    const nlohmann::json& j) const {
    if (!jsonbinding::BeginRead(j, "ServiceStoreBundleItemData")) return nullptr;
    std::string type;
    ReadMember(j, "type", type);
    std::shared_ptr<ServiceStoreBundleItemData> element;
    if (type == "specific_card") {
        element = std::make_shared<ServiceStoreBundleItemCardData>();
    } else if (type == "card") {
        element = std::make_shared<ServiceStoreBundleItemRandomCardData>();
    } else if (type == "item") {
        element = std::make_shared<ServiceStoreBundleItemInventoryData>();
    } else if (type == "generic_element") {
        element = std::make_shared<ServiceStoreBundleItemGenericData>();
    } else if (type == "gems") {
        element = std::make_shared<ServiceStoreBundleItemHardCurrencyData>();
    } else if (type == "hero_token") {
        element = std::make_shared<ServiceStoreBundleItemHeroTokenData>();
    } else {
        element = std::make_shared<ServiceStoreBundleItemData>();
    }
    element->ReadMembers(j);
    return element;
}

void ServiceStoreBundleItemData::BundleItemConverter::Write(nlohmann::json& j,
                                                            const ServiceStoreBundleItemData& value) const {
    j = nlohmann::json::object();
    value.WriteMembers(j);
}

const ServiceStoreBundleItemData::BundleItemConverter& ServiceStoreBundleItemData::Converter() {
    static const BundleItemConverter converter;
    return converter;
}

void ServiceStoreBundleItemData::ReadMembers(const nlohmann::json& j) {
    ReadMember(j, "type", IP);
    ReadMember(j, "descriptor", Descriptor);
}
void ServiceStoreBundleItemData::WriteMembers(nlohmann::json& j) const {
    WriteMember(j, "type", IP);
    WriteMember(j, "descriptor", Descriptor);
}

void ServiceStoreBundleItemCardData::ReadMembers(const nlohmann::json& j) {
    ServiceStoreBundleItemData::ReadMembers(j);
    ReadMember(j, "id", CardID);
    ReadMember(j, "level", CardLevel);
    ReadMember(j, "foil_id", FoilID);
    ReadMember(j, "is_foil", IsFoil);
    ReadMember(j, "quantity", Quantity);
}
void ServiceStoreBundleItemCardData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "id", CardID);
    WriteMember(j, "level", CardLevel);
    WriteMember(j, "foil_id", FoilID);
    WriteMember(j, "is_foil", IsFoil);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemRandomCardData::ReadMembers(const nlohmann::json& j) {
    ServiceStoreBundleItemData::ReadMembers(j);
    ReadMember(j, "rarity", Rarity);
    ReadMember(j, "min_rarity", MinRarity);
    ReadMember(j, "max_rarity", MaxRarity);
    ReadMember(j, "trait", Trait);
    ReadMember(j, "ip", IP);
    ReadMember(j, "quantity", Quantity);
    ReadMember(j, "copies", Copies);
    ReadMember(j, "min_power", MinPower);
    ReadMember(j, "max_power", MaxPower);
    ReadMember(j, "set", Sets);
    ReadMember(j, "level", CardLevel);
    ReadMember(j, "foil_id", FoilID);
    ReadMember(j, "is_foil", IsFoil);
    if (Rarity > 0) {
        MinRarity = Rarity;
        MaxRarity = Rarity;
    }
}
void ServiceStoreBundleItemRandomCardData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "rarity", Rarity);
    WriteMember(j, "min_rarity", MinRarity);
    WriteMember(j, "max_rarity", MaxRarity);
    WriteMember(j, "trait", Trait);
    WriteMember(j, "ip", IP);
    WriteMember(j, "quantity", Quantity);
    WriteMember(j, "copies", Copies);
    WriteMember(j, "min_power", MinPower);
    WriteMember(j, "max_power", MaxPower);
    WriteMember(j, "set", Sets);
    WriteMember(j, "level", CardLevel);
    WriteMember(j, "foil_id", FoilID);
    WriteMember(j, "is_foil", IsFoil);
}

void ServiceStoreBundleItemInventoryData::ReadMembers(const nlohmann::json& j) {
    ServiceStoreBundleItemData::ReadMembers(j);
    ReadMember(j, "item_id", InventoryId);
    ReadMember(j, "quantity", Quantity);
}
void ServiceStoreBundleItemInventoryData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "item_id", InventoryId);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemGenericData::ReadMembers(const nlohmann::json& j) {
    ServiceStoreBundleItemData::ReadMembers(j);
    ReadMember(j, "name", Name);
    ReadMember(j, "icon_asset", IconAssetName);
    ReadMember(j, "icon_bundle", IconBundleId);
    ReadMember(j, "tooltip_text", TooltipText);
    ReadMember(j, "quantity", Quantity);
}
void ServiceStoreBundleItemGenericData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "name", Name);
    WriteMember(j, "icon_asset", IconAssetName);
    WriteMember(j, "icon_bundle", IconBundleId);
    WriteMember(j, "tooltip_text", TooltipText);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemHardCurrencyData::ReadMembers(const nlohmann::json& j) {
    ServiceStoreBundleItemData::ReadMembers(j);
    ReadMember(j, "quantity", Quantity);
}
void ServiceStoreBundleItemHardCurrencyData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "quantity", Quantity);
}

void ServiceStoreBundleItemHeroTokenData::ReadMembers(const nlohmann::json& j) {
    ServiceStoreBundleItemData::ReadMembers(j);
    ReadMember(j, "quantity", Quantity);
    ReadMember(j, "id", CommanderID);
    ReadMember(j, "name", Name);
    ReadMember(j, "set", Sets);
}
void ServiceStoreBundleItemHeroTokenData::WriteMembers(nlohmann::json& j) const {
    ServiceStoreBundleItemData::WriteMembers(j);
    WriteMember(j, "quantity", Quantity);
    WriteMember(j, "id", CommanderID);
    WriteMember(j, "name", Name);
    WriteMember(j, "set", Sets);
}
