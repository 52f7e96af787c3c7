/*
 * Fills a StoreOfferContents from one offer's JSON members. Two short Map overloads build the
 * member index and the text key, then hand over to the third, which runs the private Map helpers
 * in turn. Every field is reset or assigned on each run, so an object can be mapped again without
 * values from an earlier offer showing through. The passed offer must already be mapped: its id,
 * type, picture and art are read here, and its descriptions are rewritten by the feature.
 */
#include "records/StoreOfferContents.h"

#include <charconv>

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceComboCardData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreItemFields.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

using Ext = JSONObjectExtension_ServiceData;

// A null object counts as lacking the key, so an absent member can be passed straight in.
bool Has(const JSONObjectPtr& json, std::string_view key) {
    return json && json->HasField(key);
}

// The whole text must be one int: "12" gives 12, while "", "+12", "12a" and a number too large for
// int fail. On "12a" value has already been set to 12, so use it only when the result is true.
bool ParseDecimal(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Progress by pool id: an id already present keeps its count; a name that is not a number adds
// nothing.
void AddProgress(const JSONObjectPtr& received, std::map<int, int>& progress) {
    // Only an object's children carry pool ids as their names, so other shapes add no progress.
    if (received->type() != JSONObject::Type::OBJECT) return;
    for (const JSONObjectPtr& value : received->list()) {
        int id = 0;
        if (ParseDecimal(value->Key(), id)) progress.emplace(id, JSONUtils::OwnToJSONInt(value, 0));
    }
}

}  // namespace

StoreOfferContents::StoreOfferContents() = default;
StoreOfferContents::~StoreOfferContents() = default;
// Memberwise copy: both objects then point at the same shared records, so a change to a token or
// pool entry through one is seen through the other.
StoreOfferContents::StoreOfferContents(const StoreOfferContents&) = default;
StoreOfferContents& StoreOfferContents::operator=(const StoreOfferContents&) = default;

void StoreOfferContents::Map(const JSONObjectPtr& json, ServiceStoreItemData& offer) {
    // The temporary index lives until this call returns, which is enough because the mapping keeps
    // no reference to it.
    Map(StoreItemFields(json), offer);
}

void StoreOfferContents::Map(const StoreItemFields& f, ServiceStoreItemData& offer) {
    // Without a localization_key the text key is built from ItemID, so that must be set before
    // this runs.
    StoreTextKey textKey(f, offer.ItemID);
    Map(f, offer, textKey);
}

void StoreOfferContents::Map(const StoreItemFields& f, ServiceStoreItemData& offer, StoreTextKey& textKey) {
    using F = StoreItemFields;
    // Tiles cached by GetRewardList belong to the previous contents; without this reset it would
    // go on returning them.
    _rewardList.reset();
    MapBoxPool(f);
    BoxRewardCardID = 0;
    // The index returns the child by value; binding it to a const reference keeps it alive for the
    // whole if statement. The id sits two levels down, at reward, card, id.
    if (const JSONObjectPtr& reward = f[F::reward]; Has(reward, "card")) {
        BoxRewardCardID = JSONUtils::ToJSONInt(JSONUtils::Field(reward, "card"), "id", 0);
    }
    MapChaseCards(f, textKey);

    // An absent member leaves the optional unset, while a present but empty one gives an empty
    // list.
    FeaturedCards.reset();
    if (f.Has(F::featuredCards)) FeaturedCards = f.IntList(F::featuredCards);
    NewCombos.reset();
    if (f.Has(F::new_combos)) NewCombos = Ext::ToJSONList<ServiceComboCardData>(f[F::new_combos]);

    BuyMultiple = f.Bool(F::buy_multiple, false);
    // The amount comes from the offer's single item grant: buy_multiple with an item quantity of 5
    // gives 5, and without buy_multiple it is 0.
    MultiAmount = BuyMultiple ? JSONUtils::ToJSONInt(f[F::item], "quantity", 0) : 0;
    if (const JSONObjectPtr& discount = f[F::box_discount]) {
        BoxDiscount = Ext::ToJSONValue<ServiceStoreItemData>(discount);
        if (BoxDiscount) {
            // The nested offer takes its identity and art from the outer one, overwriting whatever
            // its own JSON gave for these four.
            BoxDiscount->ItemType = offer.ItemType;
            BoxDiscount->ItemID = offer.ItemID;
            BoxDiscount->Picture = offer.Picture;
            BoxDiscount->AssetPrefab = offer.AssetPrefab;
        }
    } else {
        BoxDiscount.reset();
    }

    MapHeroTokens(f);
    MapGrants(f);

    _bundleContents.clear();
    // Deserialize needs a node to work on, so an absent member relies on the clear above to end up
    // as an empty list.
    if (const JSONObjectPtr& contents = f[F::contents]) jsonnode::Deserialize(*contents, _bundleContents);
    HardCurrencyAmount = f.Int(F::hc, 0);
    SoftCurrencyAmount = f.Int(F::gold, 0);
    SalvageAmount = f.Int(F::salvage, 0);
    DisplayAlternativeOfferPopup = f.Bool(F::display_alternative_offer_popup, false);
    DisplayRewardList = f.Bool(F::bundle_list, false);
    IsDeckSlot = f.Int(F::deck_slot, 0) > 0;
    IsChancePack = f.Int(F::chance_pack, 0) > 0;
    IsGenericBox = f.Int(F::generic_box, 0) > 0;
    MythicBonusItems = Ext::ToJSONList<ServiceItemData>(f[F::mythic_bonus_item]);
    BonusHardCurrencyAmount = f.Int(F::bonus_gems, 0);
    NoDescriptionRewardList = f.Bool(F::no_desc, false);
    IsDisplayV2 = f.Bool(F::display_v2, false);

    Feature.reset();
    if (const JSONObjectPtr& feature = f[F::feature]) jsonnode::Deserialize(*feature, Feature);
    // Runs on the offer's finished descriptions; a second Map with the same offer would start from
    // texts already rewritten.
    if (Feature) Feature->ReplacePlaceholders(offer.Desc, offer.Desc2);

    MapStepBox(f);
    MapChoices(f, offer);
}

void StoreOfferContents::MapBoxPool(const StoreItemFields& f) {
    BoxPool.clear();
    BoxProgress.clear();
    struct Part {
        StoreItemFields::Field pool;
        StoreItemFields::Field received;
        bool isItem;
    };
    // Cards go first and both halves share one progress map, so if a card pool and an item pool
    // have the same id, the card count is the one kept.
    for (const Part& part : {Part{StoreItemFields::card, StoreItemFields::cards_received, false},
                             Part{StoreItemFields::item, StoreItemFields::items_received, true}}) {
        if (!f.Has(part.pool)) continue;
        auto entries = Ext::ToJSONList<ServiceBoxPoolData>(f[part.pool]);
        for (auto& entry : entries) {
            // Both kinds end up in one list, and this flag is what tells them apart afterwards.
            entry->IsItem = part.isItem;
            BoxPool.push_back(entry);
        }
        // With a received member only the ids it names get progress: {"7": 2} gives 7 a count of 2
        // and pool 8 no entry. Without one, every pool entry starts at 0.
        if (const JSONObjectPtr& received = f[part.received]) {
            AddProgress(received, BoxProgress);
        } else {
            for (const auto& entry : entries) BoxProgress.emplace(entry->ID, 0);
        }
    }
}

void StoreOfferContents::MapChaseCards(const StoreItemFields& f, StoreTextKey& key) {
    using F = StoreItemFields;
    ChaseCardID = f.Int(F::chase_card_id, 0);
    ChaseCardIDs = f.IntList(F::chase_card_ids);
    // A single chase_card wins over the chase_cards list and becomes a list of one.
    if (const JSONObjectPtr& chase = f[F::chase_card]) {
        ChaseCards = {std::make_shared<ServiceStoreItemCardData>(chase)};
    } else {
        ChaseCards = Ext::ToJSONList<ServiceStoreItemCardData>(f[F::chase_cards]);
    }
    ChaseMilestones = f.IntList(F::chase_milestones);
    StepBoxChaseItem = f.Int(F::chase_item_id, -1);

    // Localised like the offer's description.
    ChaseCardDescription = key.Localised("_chase_card_description", f.Text(F::chase_card_description));
}

void StoreOfferContents::MapHeroTokens(const StoreItemFields& f) {
    HeroXPID = 0;
    HeroTokens.reset();
    const JSONObjectPtr& heroXP = f[StoreItemFields::hero_xp];
    if (!heroXP) return;
    // hero_xp comes in two shapes. An object with an id sets only HeroXPID and leaves HeroTokens
    // unset; anything else is read as a list of tokens.
    if (heroXP->type() == JSONObject::Type::OBJECT && heroXP->HasField("id")) {
        HeroXPID = JSONUtils::ToJSONInt(heroXP, "id", 0);
        return;
    }
    HeroTokens = Ext::ToJSONList<ServiceStoreItemHeroXPData>(heroXP);
    for (const auto& token : *HeroTokens) {
        int id = 0;
        // The last token with a numeric leader id wins: leaders 12 and then 34 leave 34. Parsing
        // into a local keeps a half-read id such as "12x" out of HeroXPID.
        if (token->HasLeader() && ParseDecimal(token->CommanderID, id)) HeroXPID = id;
    }
}

void StoreOfferContents::MapGrants(const StoreItemFields& f) {
    InventoryItems.reset();
    // The same item member also feeds the box pool and MultiAmount; here it is read as plain
    // grants.
    if (f.Has(StoreItemFields::item))
        InventoryItems = Ext::ToJSONList<ServiceStoreItemInventoryData>(f[StoreItemFields::item]);
    CardDrops.clear();
    // units is consulted whenever cards is absent or has no card member, so the two sources are
    // never merged.
    if (const JSONObjectPtr& cards = f[StoreItemFields::cards]; Has(cards, "card")) {
        CardDrops = Ext::ToJSONList<ServiceStoreItemCardData>(cards, "card");
    } else if (const JSONObjectPtr& units = f[StoreItemFields::units]; Has(units, "unit")) {
        CardDrops = Ext::ToJSONList<ServiceStoreItemCardData>(units, "unit");
    }
}

void StoreOfferContents::MapStepBox(const StoreItemFields& f) {
    using F = StoreItemFields;
    StepBoxTiers.clear();
    StepBoxCardPool.clear();
    StepBoxItemPool.clear();
    StepBoxChaseCard.reset();
    _stepBoxChaseCards.clear();
    if (const JSONObjectPtr& tiers = f[F::tier]) jsonnode::Deserialize(*tiers, StepBoxTiers);
    if (const JSONObjectPtr& pool = f[F::card_pool]) jsonnode::Deserialize(*pool, StepBoxCardPool);
    if (const JSONObjectPtr& pool = f[F::item_pool]) jsonnode::Deserialize(*pool, StepBoxItemPool);
    if (const JSONObjectPtr& chase = f[F::step_chase]) jsonnode::Deserialize(*chase, StepBoxChaseCard);
    if (const JSONObjectPtr& chases = f[F::step_chases]) jsonnode::Deserialize(*chases, _stepBoxChaseCards);
    StepBoxId = f.Int(F::step_box_id, 0);
    IsTieredIAP = f.Bool(F::tiered_iap, false);
    // -1 stands for a tier the reply does not give, which keeps it distinct from a given 0.
    CurrentStepBoxTier = f.Int(F::current_tier, -1);
    MaxStepBoxTier = f.Int(F::max_tier, -1);
}

void StoreOfferContents::MapChoices(const StoreItemFields& f, const ServiceStoreItemData&) {
    ChoiceID = f.Int(StoreItemFields::choice_id, -1);
    IsChoiceBundle = f.Has(StoreItemFields::choice);
    ChoiceOptions = Ext::ToJSONList<ServiceStoreItemData>(f[StoreItemFields::choice]);
}

std::shared_ptr<ServiceItemData> StoreOfferContents::MythicBonusItem() const {
    return MythicBonusItems.empty() ? nullptr : MythicBonusItems.front();
}
