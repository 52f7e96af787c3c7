/*
 * Maps inventory items from JSON, copies them for display as owned stacks, and builds their
 * translated texts. Map reads through one field filter and turns "consume" into an extra component
 * that stands for the item itself. ConvertFromUserItem relies on the hand-written copy
 * constructor, so its result carries only what that constructor lists. Names and descriptions are
 * looked up by item id when asked for, not stored translated.
 */
#include "records/ServiceItemData.h"

#include <charconv>

#include "core/LocalizationUtil.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"
#include "records/IItemInventory.h"
#include "records/IMegaQuestSource.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceCallToActionData.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

int GiveFragmentData::ID() const {
    // A random fragment has no card id, so it gives 0 without the error logged below.
    if (FragmentId == "random") return 0;
    int id = 0;
    const char* end = FragmentId.data() + FragmentId.size();
    auto [ptr, ec] = std::from_chars(FragmentId.data(), end, id);
    // The whole text must be a number in int range: "123" gives 123, while "12a" stops at the "a"
    // and gives 0, as do an empty text and an overflow.
    if (ec != std::errc() || ptr != end) {
        _Log<SLog::Data>::Error("GiveFragmentData: fragment_id '{0}' is not a number", FragmentId);
        return 0;
    }
    return id;
}

void from_json(const nlohmann::json& j, GiveFragmentData& v) {
    // When BeginRead refuses the value, the record keeps what it held.
    if (!jsonbinding::BeginRead(j, "GiveFragmentData")) return;
    jsonbinding::ReadMember(j, "sets", v.Sets);
    auto it = j.find("fragment_id");
    // An integer is stored as its digits, so 4021 becomes "4021" and ID() can parse it like a text
    // id.
    if (it != j.end() && it->is_number_integer()) {
        v.FragmentId = it->dump();
    } else {
        jsonbinding::ReadMember(j, "fragment_id", v.FragmentId);
    }
    jsonbinding::ReadMember(j, "card_type", v.CardsType);
}

void to_json(nlohmann::json& j, const GiveFragmentData& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "sets", v.Sets);
    // Written as text even when it was read as a number.
    jsonbinding::WriteMember(j, "fragment_id", v.FragmentId);
    jsonbinding::WriteMember(j, "card_type", v.CardsType);
}

// Members are listed by hand, so a new field is not copied until it is added here. Members left
// out take their defaults: a copy of a refill item reports StaminaRefill() as 0. Components copies
// the pointers, so both items share the same component records.
ServiceItemData::ServiceItemData(const ServiceItemData& other)
    : VyxCore::Data::ServiceData(),
      ItemID(other.ItemID),
      LevelReq(other.LevelReq),
      Rarity(other.Rarity),
      Icon(other.Icon),
      IconBundleID(other.IconBundleID),
      Order(other.Order),
      IsUsable(other.IsUsable),
      Quantity(other.Quantity),
      QuantityCap(other.QuantityCap),
      RaidRefill(other.RaidRefill),
      DecayTime(other.DecayTime),
      BattlegroundEffect(other.BattlegroundEffect),
      UseAction(other.UseAction),
      Components(other.Components),
      ConsumeQuantity(other.ConsumeQuantity),
      IsStone(other.IsStone),
      IsMythicFragment(other.IsMythicFragment),
      IsDeckSlot(other.IsDeckSlot),
      IsMasteryShard(other.IsMasteryShard),
      ResearchSpeedUpTime(other.ResearchSpeedUpTime),
      MasterySpeedUpTime(other.MasterySpeedUpTime),
      ShowSlider(other.ShowSlider),
      IsComboPass(other.IsComboPass),
      HideChancePool(other.HideChancePool),
      _name(other._name),
      _desc(other._desc) {}

ServiceItemData::~ServiceItemData() = default;

void ServiceItemData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    const FieldFilter fields(json);
    ItemID = fields.Int("id", 0);
    LevelReq = fields.Int("level_req", 0);
    Rarity = fields.Int("rarity", 0);
    _name = fields.String("name", "");
    _desc = fields.String("desc", "");
    ActivatedDate = fields.String("activated_date", "");
    Icon = fields.String("icon", "");
    IconBundleID = fields.Int("bundle_id", 0);
    Order = fields.Int("order", 10000);
    // An item without the key counts as usable; only 0 or less turns it off.
    IsUsable = fields.Int("usable", 1) > 0;
    Quantity = fields.Int("number", 1);
    QuantityCap = fields.Int("quantity_cap", 0);
    fields.Deserialize("stamina_refill", _staminaRefill);
    fields.Deserialize("energy_refill", _energyRefill);
    RaidRefill = fields.Int("raid_refill", 0);
    DecayTime = fields.Long("decay_time", 0);
    BattlegroundEffect = fields.Int("bg_effect", 0);
    UseAction = fields.Int("use_action", 0);
    fields.Deserialize("give_card", GiveCard);
    fields.Deserialize("give_mythic_fragment", GiveFragment);
    fields.Deserialize("choice", GiveChoices);
    fields.Deserialize("give_pack", GivePackData);

    // This assignment replaces the list, so it must come before the item's own entry is appended.
    Components = fields.List<ServiceItemData>("consume_item");
    if (fields.Has("consume")) {
        int consumed = fields.Int("consume", 0);
        if (consumed > 0) {
            // Item 500 with "consume" 3 gains a component with id 500 and quantity 3. It is a
            // fresh record with just those two values set, so it has no components of its own.
            auto self = std::make_shared<ServiceItemData>();
            self->ItemID = ItemID;
            self->Quantity = consumed;
            Components.push_back(std::move(self));
        }
    }

    JSONObjectPtr node;
    OpenEffect.reset();
    // An explicit JSON null counts as no effect, the same as a missing key.
    if (fields.TryGet("open_effect", node) && node->type() != JSONObject::Type::NULL_) {
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(node);
    }
    fields.Deserialize("prefab", AssetPrefab);
    // Read after "prefab" into the same field so that the standalone art takes precedence; in the
    // reverse order the general art would overwrite it.
    if (PlatformUtil::IsStandalone()) fields.Deserialize("prefab_steam", AssetPrefab);
    fields.Deserialize("prefab_small", AssetPrefabSmall);
    fields.Deserialize("prefab_large", AssetPrefabLarge);
    ConsumeQuantity = fields.Int("consume", 0);
    IsStone = fields.Int("stone_item", 0) > 0;
    IsMythicFragment = fields.Bool("mythic", false);
    IsDeckSlot = fields.Int("max_decks", 0) > 0;
    IsMasteryShard = fields.Int("mastery", 0) > 0;
    // The check keeps a missing key distinct from an empty list.
    if (fields.Has("where_to_get")) {
        WhereToFind = fields.List<ServiceCallToActionData>("where_to_get");
    }
    ResearchSpeedUpTime = fields.Int("research_speed_up_time", 0);
    MasterySpeedUpTime = fields.Int("mastery_speed_up_time", 0);
    ShowSlider = fields.Int("slider", 0) > 0;
    fields.Deserialize("link", _itemLink);
    IsComboPass = fields.Has("add_time");
    HideChancePool = fields.Bool("hide_chancepool", false);
}

std::shared_ptr<ServiceItemData> ServiceItemData::ConvertFromUserItem(const ServiceItemData& item) {
    const IItemInventory* inventory = IItemInventory::Current();
    // A missing inventory and an item the player does not own both end in the logged null result,
    // which callers must handle.
    std::shared_ptr<const ServiceItemData> owned = inventory ? inventory->GetUserItem(item.ItemID) : nullptr;
    if (!owned) {
        _Log<SLog::Data>::Error("ServiceItemData: the player owns no item {0}", item.ItemID);
        return nullptr;
    }
    // Copying keeps the inventory's record untouched: with 40 owned and a given quantity of 5, the
    // copy says 5 and the inventory still 40.
    auto copy = std::make_shared<ServiceItemData>(*owned);
    copy->Quantity = item.Quantity;
    return copy;
}

std::string ServiceItemData::Name() const {
    // Item 212 uses the term "Strings/item_212_name", with the server's name passed alongside.
    return LocalizationUtil::getLocalizedString("Strings/item_" + std::to_string(ItemID) + "_name", _name);
}

std::string ServiceItemData::NamePlural() const {
    // The text passed alongside is a plain English plural, so "Shard" becomes "Shards".
    return LocalizationUtil::getLocalizedString("Strings/item_" + std::to_string(ItemID) + "_name_plural",
                                                _name + "s");
}

std::string ServiceItemData::Description() const {
    return LocalizationUtil::getLocalizedString("Strings/item_" + std::to_string(ItemID) + "_desc", _desc);
}

bool ServiceItemData::IsMegaQuest() const {
    const IMegaQuestSource* source = IMegaQuestSource::Current();
    if (source == nullptr) return false;
    std::optional<int> pointsItem = source->MegaQuestPointsItemId();
    // The optional is tested first, so having no points item never matches an item whose id is 0.
    return pointsItem && *pointsItem == ItemID;
}
