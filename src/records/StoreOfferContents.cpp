#include "records/StoreOfferContents.h"

#include <charconv>

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceComboCardData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

using Ext = JSONObjectExtension_ServiceData;

bool Has(const JSONObjectPtr& json, std::string_view key) {
    return json && json->HasField(key);
}

bool ParseDecimal(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Progress by pool id: an id already present keeps its count; a name that is not a number adds
// nothing.
void AddProgress(const JSONObjectPtr& received, std::map<int, int>& progress) {
    if (received->type() != JSONObject::Type::OBJECT) return;
    for (const JSONObjectPtr& value : received->list()) {
        int id = 0;
        if (ParseDecimal(value->Key(), id)) progress.emplace(id, JSONUtils::OwnToJSONInt(value, 0));
    }
}

}  // namespace

StoreOfferContents::StoreOfferContents() = default;
StoreOfferContents::~StoreOfferContents() = default;
StoreOfferContents::StoreOfferContents(const StoreOfferContents&) = default;
StoreOfferContents& StoreOfferContents::operator=(const StoreOfferContents&) = default;

void StoreOfferContents::Map(const JSONObjectPtr& json, ServiceStoreItemData& offer) {
    _rewardList.reset();
    MapBoxPool(json);
    BoxRewardCardID = 0;
    if (JSONObjectPtr reward = JSONUtils::Field(json, "reward"); Has(reward, "card")) {
        BoxRewardCardID = JSONUtils::ToJSONInt(JSONUtils::Field(reward, "card"), "id", 0);
    }
    MapChaseCards(json, offer);

    FeaturedCards.reset();
    if (Has(json, "featuredCards")) FeaturedCards = JSONUtils::ToJSONIntList(json, "featuredCards");
    NewCombos.reset();
    if (Has(json, "new_combos")) NewCombos = Ext::ToJSONList<ServiceComboCardData>(json, "new_combos");

    BuyMultiple = JSONUtils::ToJSONBool(json, "buy_multiple", false);
    MultiAmount = BuyMultiple ? JSONUtils::ToJSONInt(JSONUtils::Field(json, "item"), "quantity", 0) : 0;
    if (JSONObjectPtr discount = JSONUtils::Field(json, "box_discount")) {
        BoxDiscount = Ext::ToJSONValue<ServiceStoreItemData>(json, "box_discount");
        if (BoxDiscount) {
            BoxDiscount->ItemType = offer.ItemType;
            BoxDiscount->ItemID = offer.ItemID;
            BoxDiscount->Picture = offer.Picture;
            BoxDiscount->AssetPrefab = offer.AssetPrefab;
        }
    } else {
        BoxDiscount.reset();
    }

    MapHeroTokens(json);
    MapGrants(json);

    _bundleContents.clear();
    Ext::DeserializeField(json, "contents", _bundleContents);
    HardCurrencyAmount = JSONUtils::ToJSONInt(json, "hc", 0);
    SoftCurrencyAmount = JSONUtils::ToJSONInt(json, "gold", 0);
    SalvageAmount = JSONUtils::ToJSONInt(json, "salvage", 0);
    DisplayAlternativeOfferPopup = JSONUtils::ToJSONBool(json, "display_alternative_offer_popup", false);
    DisplayRewardList = JSONUtils::ToJSONBool(json, "bundle_list", false);
    IsDeckSlot = JSONUtils::ToJSONInt(json, "deck_slot", 0) > 0;
    IsChancePack = JSONUtils::ToJSONInt(json, "chance_pack", 0) > 0;
    IsGenericBox = JSONUtils::ToJSONInt(json, "generic_box", 0) > 0;
    MythicBonusItems = Ext::ToJSONList<ServiceItemData>(json, "mythic_bonus_item");
    BonusHardCurrencyAmount = JSONUtils::ToJSONInt(json, "bonus_gems", 0);
    NoDescriptionRewardList = JSONUtils::ToJSONBool(json, "no_desc", false);
    IsDisplayV2 = JSONUtils::ToJSONBool(json, "display_v2", false);

    Feature.reset();
    Ext::DeserializeField(json, "feature", Feature);
    if (Feature) Feature->ReplacePlaceholders(offer.Desc, offer.Desc2);

    MapStepBox(json);
    MapChoices(json, offer);
}

void StoreOfferContents::MapBoxPool(const JSONObjectPtr& json) {
    BoxPool.clear();
    BoxProgress.clear();
    struct Part {
        const char* pool;
        const char* received;
        bool isItem;
    };
    for (const Part& part : {Part{"card", "cards_received", false}, Part{"item", "items_received", true}}) {
        if (!Has(json, part.pool)) continue;
        auto entries = Ext::ToJSONList<ServiceBoxPoolData>(json, part.pool);
        for (auto& entry : entries) {
            entry->IsItem = part.isItem;
            BoxPool.push_back(entry);
        }
        if (JSONObjectPtr received = JSONUtils::Field(json, part.received)) {
            AddProgress(received, BoxProgress);
        } else {
            for (const auto& entry : entries) BoxProgress.emplace(entry->ID, 0);
        }
    }
}

void StoreOfferContents::MapChaseCards(const JSONObjectPtr& json, const ServiceStoreItemData& offer) {
    ChaseCardID = JSONUtils::ToJSONInt(json, "chase_card_id", 0);
    ChaseCardIDs = JSONUtils::ToJSONIntList(json, "chase_card_ids");
    if (JSONObjectPtr chase = JSONUtils::Field(json, "chase_card")) {
        ChaseCards = {std::make_shared<ServiceStoreItemCardData>(chase)};
    } else {
        ChaseCards = Ext::ToJSONList<ServiceStoreItemCardData>(json, "chase_cards");
    }
    ChaseMilestones = JSONUtils::ToJSONIntList(json, "chase_milestones");
    StepBoxChaseItem = JSONUtils::ToJSONInt(json, "chase_item_id", -1);

    // Localised like the offer's description.
    std::string prefix = "Strings/store_" + std::to_string(offer.ItemID);
    if (Has(json, "localization_key"))
        prefix = "Strings/" + JSONUtils::ToJSONString(json, "localization_key", "");
    const std::string raw = JSONUtils::ToJSONString(json, "chase_card_description", "");
    ChaseCardDescription = LocalizationUtil::getLocalizedString(
        prefix + "_chase_card_description", LocalizationUtil::getLocalizedString(raw, raw));
}

void StoreOfferContents::MapHeroTokens(const JSONObjectPtr& json) {
    HeroXPID = 0;
    HeroTokens.reset();
    JSONObjectPtr heroXP = JSONUtils::Field(json, "hero_xp");
    if (!heroXP) return;
    if (heroXP->type() == JSONObject::Type::OBJECT && heroXP->HasField("id")) {
        HeroXPID = JSONUtils::ToJSONInt(heroXP, "id", 0);
        return;
    }
    HeroTokens = Ext::ToJSONList<ServiceStoreItemHeroXPData>(json, "hero_xp");
    for (const auto& token : *HeroTokens) {
        int id = 0;
        if (token->HasLeader() && ParseDecimal(token->CommanderID, id)) HeroXPID = id;
    }
}

void StoreOfferContents::MapGrants(const JSONObjectPtr& json) {
    InventoryItems.reset();
    if (Has(json, "item")) InventoryItems = Ext::ToJSONList<ServiceStoreItemInventoryData>(json, "item");
    CardDrops.clear();
    if (JSONObjectPtr cards = JSONUtils::Field(json, "cards"); Has(cards, "card")) {
        CardDrops = Ext::ToJSONList<ServiceStoreItemCardData>(cards, "card");
    } else if (JSONObjectPtr units = JSONUtils::Field(json, "units"); Has(units, "unit")) {
        CardDrops = Ext::ToJSONList<ServiceStoreItemCardData>(units, "unit");
    }
}

void StoreOfferContents::MapStepBox(const JSONObjectPtr& json) {
    StepBoxTiers.clear();
    StepBoxCardPool.clear();
    StepBoxItemPool.clear();
    StepBoxChaseCard.reset();
    _stepBoxChaseCards.clear();
    Ext::DeserializeField(json, "tier", StepBoxTiers);
    Ext::DeserializeField(json, "card_pool", StepBoxCardPool);
    Ext::DeserializeField(json, "item_pool", StepBoxItemPool);
    Ext::DeserializeField(json, "step_chase", StepBoxChaseCard);
    Ext::DeserializeField(json, "step_chases", _stepBoxChaseCards);
    StepBoxId = JSONUtils::ToJSONInt(json, "step_box_id", 0);
    IsTieredIAP = JSONUtils::ToJSONBool(json, "tiered_iap", false);
    CurrentStepBoxTier = JSONUtils::ToJSONInt(json, "current_tier", -1);
    MaxStepBoxTier = JSONUtils::ToJSONInt(json, "max_tier", -1);
}

void StoreOfferContents::MapChoices(const JSONObjectPtr& json, const ServiceStoreItemData&) {
    ChoiceID = JSONUtils::ToJSONInt(json, "choice_id", -1);
    IsChoiceBundle = Has(json, "choice");
    ChoiceOptions = Ext::ToJSONList<ServiceStoreItemData>(json, "choice");
}

std::shared_ptr<ServiceItemData> StoreOfferContents::MythicBonusItem() const {
    return MythicBonusItems.empty() ? nullptr : MythicBonusItems.front();
}
