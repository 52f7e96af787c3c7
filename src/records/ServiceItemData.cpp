#include "records/ServiceItemData.h"

#include <charconv>

#include "core/LocalizationUtil.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/IItemInventory.h"
#include "records/IMegaQuestSource.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceCallToActionData.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

int GiveFragmentData::ID() const {
    if (FragmentId == "random") return 0;
    int id = 0;
    const char* end = FragmentId.data() + FragmentId.size();
    auto [ptr, ec] = std::from_chars(FragmentId.data(), end, id);
    if (ec != std::errc() || ptr != end) {
        _Log<SLog::Data>::Error("GiveFragmentData: fragment_id '{0}' is not a number", FragmentId);
        return 0;
    }
    return id;
}

void from_json(const nlohmann::json& j, GiveFragmentData& v) {
    if (!jsonbinding::BeginRead(j, "GiveFragmentData")) return;
    jsonbinding::ReadMember(j, "sets", v.Sets);
    auto it = j.find("fragment_id");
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
    jsonbinding::WriteMember(j, "fragment_id", v.FragmentId);
    jsonbinding::WriteMember(j, "card_type", v.CardsType);
}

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
    ItemID = JSONUtils::ToJSONInt(json, "id", 0);
    LevelReq = JSONUtils::ToJSONInt(json, "level_req", 0);
    Rarity = JSONUtils::ToJSONInt(json, "rarity", 0);
    _name = JSONUtils::ToJSONString(json, "name", "");
    _desc = JSONUtils::ToJSONString(json, "desc", "");
    ActivatedDate = JSONUtils::ToJSONString(json, "activated_date", "");
    Icon = JSONUtils::ToJSONString(json, "icon", "");
    IconBundleID = JSONUtils::ToJSONInt(json, "bundle_id", 0);
    Order = JSONUtils::ToJSONInt(json, "order", 10000);
    IsUsable = JSONUtils::ToJSONInt(json, "usable", 1) > 0;
    Quantity = JSONUtils::ToJSONInt(json, "number", 1);
    QuantityCap = JSONUtils::ToJSONInt(json, "quantity_cap", 0);
    JSONObjectExtension_ServiceData::DeserializeField(json, "stamina_refill", _staminaRefill);
    JSONObjectExtension_ServiceData::DeserializeField(json, "energy_refill", _energyRefill);
    RaidRefill = JSONUtils::ToJSONInt(json, "raid_refill", 0);
    DecayTime = JSONUtils::ToJSONLong(json, "decay_time", 0);
    BattlegroundEffect = JSONUtils::ToJSONInt(json, "bg_effect", 0);
    UseAction = JSONUtils::ToJSONInt(json, "use_action", 0);
    JSONObjectExtension_ServiceData::DeserializeField(json, "give_card", GiveCard);
    JSONObjectExtension_ServiceData::DeserializeField(json, "give_mythic_fragment", GiveFragment);
    JSONObjectExtension_ServiceData::DeserializeField(json, "choice", GiveChoices);
    JSONObjectExtension_ServiceData::DeserializeField(json, "give_pack", GivePackData);

    Components = JSONObjectExtension_ServiceData::ToJSONList<ServiceItemData>(json, "consume_item");
    if (json && json->HasField("consume")) {
        int consumed = JSONUtils::ToJSONInt(json, "consume", 0);
        if (consumed > 0) {
            auto self = std::make_shared<ServiceItemData>();
            self->ItemID = ItemID;
            self->Quantity = consumed;
            Components.push_back(std::move(self));
        }
    }

    JSONObjectPtr node;
    OpenEffect.reset();
    if (json && json->TryGetField("open_effect", node) && node->type() != JSONObject::Type::NULL_) {
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(node);
    }
    JSONObjectExtension_ServiceData::DeserializeField(json, "prefab", AssetPrefab);
    if (PlatformUtil::IsStandalone())
        JSONObjectExtension_ServiceData::DeserializeField(json, "prefab_steam", AssetPrefab);
    JSONObjectExtension_ServiceData::DeserializeField(json, "prefab_small", AssetPrefabSmall);
    JSONObjectExtension_ServiceData::DeserializeField(json, "prefab_large", AssetPrefabLarge);
    ConsumeQuantity = JSONUtils::ToJSONInt(json, "consume", 0);
    IsStone = JSONUtils::ToJSONInt(json, "stone_item", 0) > 0;
    IsMythicFragment = JSONUtils::ToJSONBool(json, "mythic", false);
    IsDeckSlot = JSONUtils::ToJSONInt(json, "max_decks", 0) > 0;
    IsMasteryShard = JSONUtils::ToJSONInt(json, "mastery", 0) > 0;
    if (json && json->HasField("where_to_get")) {
        WhereToFind =
            JSONObjectExtension_ServiceData::ToJSONList<ServiceCallToActionData>(json, "where_to_get");
    }
    ResearchSpeedUpTime = JSONUtils::ToJSONInt(json, "research_speed_up_time", 0);
    MasterySpeedUpTime = JSONUtils::ToJSONInt(json, "mastery_speed_up_time", 0);
    ShowSlider = JSONUtils::ToJSONInt(json, "slider", 0) > 0;
    JSONObjectExtension_ServiceData::DeserializeField(json, "link", _itemLink);
    IsComboPass = json && json->HasField("add_time");
    HideChancePool = JSONUtils::ToJSONBool(json, "hide_chancepool", false);
}

std::shared_ptr<ServiceItemData> ServiceItemData::ConvertFromUserItem(const ServiceItemData& item) {
    const IItemInventory* inventory = IItemInventory::Current();
    std::shared_ptr<const ServiceItemData> owned = inventory ? inventory->GetUserItem(item.ItemID) : nullptr;
    if (!owned) {
        _Log<SLog::Data>::Error("ServiceItemData: the player owns no item {0}", item.ItemID);
        return nullptr;
    }
    auto copy = std::make_shared<ServiceItemData>(*owned);
    copy->Quantity = item.Quantity;
    return copy;
}

std::string ServiceItemData::Name() const {
    return LocalizationUtil::getLocalizedString("Strings/item_" + std::to_string(ItemID) + "_name", _name);
}

std::string ServiceItemData::NamePlural() const {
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
    return pointsItem && *pointsItem == ItemID;
}
