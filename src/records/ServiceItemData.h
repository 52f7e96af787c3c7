#pragma once
// One kind of inventory item, both as a catalogue definition ("item_data") and as an owned stack
// ("user_items", where Quantity is the count owned); with the small plain records of what an
// item gives. Item ids carry meaning: 2001-2199 leader components, 30001-30199 ad crates,
// 200005 the meta currency, 212 the VIP pass, 2000000 plus a combo card's id its mastery shards,
// a mythic card's own id its fragments.
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/CardType.h"
#include "net/JsonConverter.h"
#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"

class ServiceAnimatedPrefabData;
class ServiceCallToActionData;

struct ServiceItemStaminaRefillData {
    int Quantity = 0;
    QUOBBLY_JSON_FIELDS(ServiceItemStaminaRefillData, (Quantity, "quantity"))
};

struct ServiceItemEnergyRefillData {
    int Quantity = 0;
    QUOBBLY_JSON_FIELDS(ServiceItemEnergyRefillData, (Quantity, "quantity"))
};

struct ServiceItemLinkData {
    // A deep-link code of the screen manager.
    int Id = 0;
    int Parameter = 0;
    // The link button's text, shown through the interface translation.
    std::optional<std::string> Name;
    QUOBBLY_JSON_FIELDS(ServiceItemLinkData, (Id, "id"), (Parameter, "parameter"), (Name, "name"))
};

struct GiveCardData {
    int Rarity = 0;
    std::vector<int> Sets;
    int MinPower = 0;
    int MaxPower = INT_MAX;
    CardType CardsType = CardType::None;
    QUOBBLY_JSON_FIELDS(GiveCardData, (Rarity, "rarity"), (Sets, "sets"), (MinPower, "min_power"),
                        (MaxPower, "max_power"), (CardsType, "card_type"))
};

struct GiveFragmentData {
    std::vector<int> Sets;
    // "random" or a card id in decimal; a number is taken as its digits.
    std::string FragmentId = "random";
    CardType CardsType = CardType::None;

    // 0 for a random fragment (or, logged, a text that is not a number).
    int ID() const;

    friend void from_json(const nlohmann::json& j, GiveFragmentData& v);
    friend void to_json(nlohmann::json& j, const GiveFragmentData& v);
};

struct GivePackData {
    int Id = 0;
    int Quantity = 0;
    QUOBBLY_JSON_FIELDS(GivePackData, (Id, "id"), (Quantity, "quantity"))
};

struct ItemChoiceData {
    std::vector<GiveCardData> GiveCard;
    std::vector<GiveFragmentData> GiveFragment;
    QUOBBLY_JSON_FIELDS(ItemChoiceData, (GiveCard, "give_card"), (GiveFragment, "give_mythic_fragment"))
};

class ServiceItemData : public VyxCore::Data::ServiceData {
  public:
    int ItemID = 0;
    int LevelReq = 0;
    int Rarity = 0;
    std::string ActivatedDate;
    std::string Icon;
    int IconBundleID = 0;
    int Order = 10000;
    bool IsUsable = true;
    int Quantity = 1;
    int QuantityCap = 0;
    int RaidRefill = 0;
    std::int64_t DecayTime = 0;
    int BattlegroundEffect = 0;
    int UseAction = 0;
    std::vector<GiveCardData> GiveCard;
    std::vector<GiveFragmentData> GiveFragment;
    std::vector<ItemChoiceData> GiveChoices;
    std::vector<::GivePackData> GivePackData;
    // Items consumed on use; "consume" adds this item itself.
    std::vector<std::shared_ptr<ServiceItemData>> Components;
    std::shared_ptr<ServiceAnimatedPrefabData> OpenEffect;
    std::optional<ServiceAssetPrefabData> AssetPrefab;
    std::optional<ServiceAssetPrefabData> AssetPrefabSmall;
    std::optional<ServiceAssetPrefabData> AssetPrefabLarge;
    int ConsumeQuantity = 0;
    bool IsStone = false;
    bool IsMythicFragment = false;
    bool IsDeckSlot = false;
    bool IsMasteryShard = false;
    // Set only when the reply lists "where_to_get".
    std::optional<std::vector<std::shared_ptr<ServiceCallToActionData>>> WhereToFind;
    int ResearchSpeedUpTime = 0;
    int MasterySpeedUpTime = 0;
    bool ShowSlider = false;
    // The key's presence counts, not its value.
    bool IsComboPass = false;
    bool HideChancePool = false;

    ServiceItemData() = default;
    explicit ServiceItemData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Identity, texts, numbers, flags and the same components; not the refills, the activation
    // date, the give lists, the art, the sources, the link or the raw text.
    ServiceItemData(const ServiceItemData& other);
    ServiceItemData& operator=(const ServiceItemData&) = delete;
    ~ServiceItemData() override;

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The player's owned stack of the same item with the given record's quantity; none when the
    // player owns none or no item inventory is registered.
    static std::shared_ptr<ServiceItemData> ConvertFromUserItem(const ServiceItemData& item);

    std::string Name() const;
    std::string NamePlural() const;
    std::string Description() const;
    int StaminaRefill() const { return _staminaRefill ? _staminaRefill->Quantity : 0; }
    int EnergyRefill() const { return _energyRefill ? _energyRefill->Quantity : 0; }
    bool IsArenaRefill() const { return _staminaRefill && _staminaRefill->Quantity > 0; }
    bool IsEnergyRefill() const { return _energyRefill && _energyRefill->Quantity > 0; }
    bool DoesGiveCard() const { return !GiveCard.empty(); }
    bool DoesGiveFragment() const { return !GiveFragment.empty(); }
    bool DoesGiveChoices() const { return !GiveChoices.empty(); }
    bool DoesGivePack() const { return !GivePackData.empty(); }
    bool IsLeaderComponent() const { return ItemID >= 2001 && ItemID <= 2199; }
    bool IsAdCrate() const { return ItemID >= 30001 && ItemID <= 30199; }
    bool IsResearchBoost() const { return ResearchSpeedUpTime > 0; }
    bool IsMasteryBoost() const { return MasterySpeedUpTime > 0; }
    bool IsMetaCurrency() const { return ItemID == 200005; }
    // The player's mega quest counts its points with this item.
    bool IsMegaQuest() const;
    const std::optional<ServiceItemLinkData>& ItemLink() const { return _itemLink; }

  private:
    std::string _name;
    std::string _desc;
    std::optional<ServiceItemStaminaRefillData> _staminaRefill;
    std::optional<ServiceItemEnergyRefillData> _energyRefill;
    std::optional<ServiceItemLinkData> _itemLink;
};
