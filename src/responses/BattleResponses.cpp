/*
 * Fills the battle, reward, arena and ranking replies from JSON in their constructors, after the
 * base class has taken the same JSON. Records and lists come from the shared read helpers, so the
 * choice of helper for a key decides how that key is handled. The opponent and ranking replies
 * also test for their main key first and otherwise keep the header's defaults.
 */
#include "responses/BattleResponses.h"

#include "net/JSONUtils.h"
#include "responses/ResponseReads.h"

using namespace response_reads;

PlayCardResponse::PlayCardResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    BattleData = BuiltWhenPresent<ServiceCombatData>(json, "battle_data");
}

AutoBattleResponse::AutoBattleResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    BattleData = BuiltWhenPresent<ServiceCombatData>(json, "battle_data");
    ActiveEvents = RecordList<ServiceEventData>(json, "active_events");
}

SetAutoBattleSettingResponse::SetAutoBattleSettingResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    UserData = Built<ServiceUserData>(json, "user_data");
}

ClaimMegaQuestMilestoneRewardsResponse::ClaimMegaQuestMilestoneRewardsResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    Rewards = BuiltWhenPresent<ServiceRewardData>(json, "rewards");
}

BuyMegaQuestTierResponse::BuyMegaQuestTierResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    // Uses Factory, as the season claim does, while the mega quest claim and the achievement reply
    // use BuiltWhenPresent. Compare the two helpers before making these alike.
    Rewards = Factory<ServiceRewardData>(json, "rewards");
}

CompleteAchievementResponse::CompleteAchievementResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    NewCards = RecordList<ServiceCardData>(json, "new_units");
    Rewards = BuiltWhenPresent<ServiceRewardData>(json, "rewards");
}

ClaimSFCSeasonRewardResponse::ClaimSFCSeasonRewardResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    Rewards = Factory<ServiceRewardData>(json, "rewards");
    UnclaimedRewards = JSONUtils::ToJSONBool(json, "unclaimed_rewards", false);
}

RefreshArenaOpponentResponse::RefreshArenaOpponentResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    // Without targets "new_rival" is not read either, so OpponentID stays 0 and Opponent stays
    // null.
    if (!Has(json, "hunting_targets")) return;
    OpponentID = JSONUtils::ToJSONInt(json, "new_rival", 0);
    std::vector<std::shared_ptr<ServiceOpponentData>> targets =
        RecordList<ServiceOpponentData>(json, "hunting_targets");
    // Keeps the first target and drops the rest; the check is needed because front() on an empty
    // vector is undefined.
    if (!targets.empty()) Opponent = targets.front();
}

GetRankingsResponse::GetRankingsResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    if (Has(json, "rankings")) {
        JSONObjectPtr rankings = Field(json, "rankings");
        NextUpdateTime = JSONUtils::ToJSONInt(rankings, "next_update_time", 0);
        Name = JSONUtils::ToJSONString(rankings, "name", "");
        Note = JSONUtils::ToJSONString(rankings, "note", "");
        Serialized(rankings, "data", Rankings);
    }
    // Read outside the block above, since the index sits in "request" and not in "rankings"; it is
    // filled even when the reply has no rankings.
    if (Has(json, "request")) RankingIndex = JSONUtils::ToJSONInt(Field(json, "request"), "ranking_index", 0);
}
