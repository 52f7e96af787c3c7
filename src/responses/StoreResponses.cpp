/*
 * Builds the typed replies from the server's JSON, with all parsing done in the constructors. A
 * constructor first passes the JSON to its base class, then reads its own keys through the shared
 * read helpers. Purchase replies do this in two layers: PurchasableItemResponse takes the items,
 * hero XP and balances, then VerifyPurchaseResponse adds the product, receipt and card fields.
 * Numbers and texts read through JSONUtils fall back to a fixed default when their key is missing.
 */
#include "responses/StoreResponses.h"

#include "net/JSONUtils.h"
#include "responses/ResponseReads.h"

using namespace response_reads;

PurchasableItemResponse::PurchasableItemResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Serialized(json, "banner_prefab", bannerPrefab);
    Serialized(json, "new_items", NewItems);
    // Without the key the list keeps its initial empty state.
    if (Has(json, "hero_xp")) HeroXP = RecordList<ServiceRewardUnitData>(json, "hero_xp");
    ReadCurrencies(json);
}

// A missing balance is read as 0, so these fields alone cannot tell an empty balance from one the
// server did not send.
void PurchasableItemResponse::ReadCurrencies(const JSONObjectPtr& json) {
    hc = JSONUtils::ToJSONInt(json, "new_hc", 0);
    sc = JSONUtils::ToJSONInt(json, "new_sc", 0);
    sc2 = JSONUtils::ToJSONInt(json, "new_salvage", 0);
}

VerifyPurchaseResponse::VerifyPurchaseResponse(const JSONObjectPtr& json) : PurchasableItemResponse(json) {
    Map(json);
}

// IsDeferred comes from the caller, not from the JSON, and Map leaves it untouched.
VerifyPurchaseResponse::VerifyPurchaseResponse(const JSONObjectPtr& json, bool isDeferred)
    : PurchasableItemResponse(json), IsDeferred(isDeferred) {
    Map(json);
}

void VerifyPurchaseResponse::Map(const JSONObjectPtr& json) {
    // Amount and quantity stay text, hence the default "0" rather than a number.
    gross_amount = JSONUtils::ToJSONString(json, "expected_gross", "0");
    currency_code = JSONUtils::ToJSONString(json, "currency_type", "USD");
    product_id = JSONUtils::ToJSONString(json, "product_id", std::string(kDefaultProductId));
    quantity_purchased = JSONUtils::ToJSONString(json, "quantity", "0");
    purchase_type = JSONUtils::ToJSONString(json, "purchase_type", "???");
    ReadCurrencies(json);
    // The presence check comes first because the field is dereferenced to print it back to text;
    // without a receipt the string stays empty.
    if (Has(json, "receipt_json")) transaction_id = Field(json, "receipt_json")->print();
    NewCards = RecordList<ServiceCardData>(json, "new_units");
    item_id = JSONUtils::ToJSONInt(json, "opened_item", 0);
}

SlotMachinePullResponse::SlotMachinePullResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    rewards = BuiltWhenPresent<ServiceRewardData>(json, "rewards");
}

BuyLoginBonusResponse::BuyLoginBonusResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Rewards = Factory<ServiceRewardData>(json, "rewards");
    FinalRewards = Factory<ServiceRewardData>(json, "advent_completed_reward");
}

ClaimEventRewardsResponse::ClaimEventRewardsResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    rewards = BuiltWhenPresent<ServiceRewardData>(json, "rewards");
}

WinMinigameResponse::WinMinigameResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    rewards = Built<ServiceRewardData>(json, "rewards");
}

InitSteamPurchaseResponse::InitSteamPurchaseResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    // The reads below call through the pointer itself, so a null reply must stop here; both ids
    // then stay empty.
    if (!json) return;
    json->FieldValue("order_id", OrderId, "");
    json->FieldValue("transaction_id", TransactionId, "");
}

HeroSquadResponse::HeroSquadResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    squad = RecordList<ServiceDeckCommanderData>(json, "user_hero_squad");
    // A reply without the key gives 0 slots, whatever the length of the squad list.
    numSlots = JSONUtils::ToJSONInt(json, "max_hero_squad_slots", 0);
    boostTotals = RecordList<ServiceHeroTrainingBoostLevelData>(json, "user_hero_squad_bonuses");
}

ChallengeHeroSquadBonusesResponse::ChallengeHeroSquadBonusesResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    bonuses = RecordList<ServiceHeroTrainingBoostLevelData>(json, "challenge_hero_squad_bonuses");
}
