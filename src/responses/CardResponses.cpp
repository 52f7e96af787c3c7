/*
 * Turns reply JSON into the typed fields of the response classes. The GameServiceResponse base is
 * constructed first from the same JSON, then each constructor body fills its own fields through
 * the response_reads helpers and JSONUtils. Fields guarded by Has keep their defaults when the
 * test fails. AdBoostDailyQuestActive stands apart: it asks the current quest state, not the
 * reply.
 */
#include "responses/CardResponses.h"

#include "net/JSONUtils.h"
#include "responses/IQuestState.h"
#include "responses/ResponseReads.h"

using namespace response_reads;

AutoDeckResponse::AutoDeckResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    JSONObjectPtr deck = Field(json, "auto_deck");
    // Must stay ahead of the deck-> calls below, which need a real object. Without units both ids
    // stay 0, even if commander_index was sent.
    if (!Has(deck, "units")) return;
    AutoCards = JSONUtils::ToJSONIntList(deck, "units");
    if (deck->HasField("commander_index")) AutoCommanderId = JSONUtils::ToJSONInt(deck, "commander_index", 0);
    if (deck->HasField("deck_id")) AutoDeckId = JSONUtils::ToJSONInt(deck, "deck_id", 0);
}

DiscoveredCardsResponse::DiscoveredCardsResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    if (Has(json, "discovered_cards")) DiscoveredCards = JSONUtils::ToJSONIntList(json, "discovered_cards");
}

SetDeckResponse::SetDeckResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    if (Has(json, "name_message")) {
        // Response is inherited, and the base is already built here. "Rejected" and "Too long"
        // give "Rejected Too long"; the joining space makes the text non-empty even if both parts
        // are empty.
        InvalidNameMessage =
            Response->ResultMessage() + " " + JSONUtils::ToJSONString(json, "name_message", "");
    }
}

FuseCardResponse::FuseCardResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    // A result of 0 can mean a missing key as well as a real index 0.
    FusedUnitIndex = JSONUtils::ToJSONInt(json, "upgraded_unit_index", 0);
    Rewards = Factory<ServiceRewardData>(json, "rewards");
}

SalvageCardResponse::SalvageCardResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Rewards = Factory<ServiceRewardData>(json, "rewards");
    Serialized(json, "new_items", NewItems);
}

BuyBackResponse::BuyBackResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Rewards = Factory<ServiceRewardData>(json, "rewards");
}

CompleteResearchResponse::CompleteResearchResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    NewComboStats = BuiltWhenPresent<ServiceCardStatsData>(json, "new_combo_stats");
}

TutorialGiveUpgradeCardResponse::TutorialGiveUpgradeCardResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    if (Has(json, "new_cards")) cards = JSONUtils::ToJSONIntList(json, "new_cards");
}

UseItemResponse::UseItemResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    // The id is nested under request, not at the top level of the reply.
    itemID = JSONUtils::ToJSONInt(Field(json, "request"), "item_id", 0);
    rewards = Record<ServiceRewardData>(json, "rewards");
}

RewardChoiceResponse::RewardChoiceResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    rewards = BuiltWhenPresent<ServiceRewardData>(json, "rewards");
}

RewardOptionsResponse::RewardOptionsResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    rewards = RecordList<ServiceRewardChoiceData>(json, "new_active_choices");
}

MailboxRewardsResponse::MailboxRewardsResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    NewCards = RecordList<ServiceCardData>(json, "new_units");
    Rewards = Record<ServiceRewardData>(json, "rewards");
}

RecordAdBoostResponse::RecordAdBoostResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Rewards = BuiltWhenPresent<ServiceRewardData>(json, "rewards");
}

bool RecordAdBoostResponse::AdBoostDailyQuestActive() const {
    const IQuestState* quests = IQuestState::Current();
    // Asked anew on each call, so the answer can change during the life of one response.
    return quests && quests->HasQuestOfType(ServiceDeepLinkData::QuestType::AdBoost);
}
