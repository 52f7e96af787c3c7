/*
 * Builds the calls for battles, missions, challenges, arena and rankings as plain values: a
 * message name, a table of arguments, and a template parameter naming the response type. The
 * methods only fill the table and return it; they keep no state and send nothing themselves.
 * Several of them share a message name and differ only in arguments and response type, as the
 * single and the automatic form of a mission, challenge or arena battle do. Two sets of local
 * helpers hold what the card plays and the ranking requests have in common.
 */
#include "responses/BattleMessages.h"

using server_args::Flag;

namespace {

// Common to the normal and the battlefield play, which differ only in the message name. With
// cardUID 5 and cardUID2 7 both arguments go out; with 5 and 0 the table holds "card_uid" alone.
ServerCall<PlayCardResponse> Play(const char* message, int hostID, std::int64_t battleID, int cardUID,
                                  int cardUID2) {
    ServerCall<PlayCardResponse> call{message, {}};
    call.args.Set("host_id", hostID);
    call.args.Set("battle_id", battleID);
    call.args.Set("card_uid", cardUID);
    if (cardUID2 > 0) call.args.Set("card_uid2", cardUID2);
    return call;
}

// Leaves "ranking_index" out of the table altogether, which is not the same as sending 0.
ServerCall<GetRankingsResponse> Rankings(const char* rankingId) {
    ServerCall<GetRankingsResponse> call{"getRankings", {}};
    call.args.Set("ranking_id", rankingId);
    return call;
}

ServerCall<GetRankingsResponse> Rankings(const char* rankingId, int rankingIndex) {
    // Starts from the form without an index, so the message name and "ranking_id" are set in one
    // place.
    ServerCall<GetRankingsResponse> call = Rankings(rankingId);
    call.args.Set("ranking_index", rankingIndex);
    return call;
}

}  // namespace

ServerCall<PlayCardResponse> BattleMessages::PlayCard(int hostID, std::int64_t battleID, int cardUID,
                                                      int cardUID2) {
    return Play("playCard", hostID, battleID, cardUID, cardUID2);
}

ServerCall<PlayCardResponse> BattleMessages::PlayCard_BattlefieldCombos(int hostID, std::int64_t battleID,
                                                                        int cardUID, int cardUID2) {
    return Play("playBattlefieldCard", hostID, battleID, cardUID, cardUID2);
}

// Uses the same message as PlayCard, with "skip" in place of the card arguments, and therefore the
// same response type.
ServerCall<PlayCardResponse> BattleMessages::SkipPlayCard(int hostID, std::int64_t battleID) {
    ServerCall<PlayCardResponse> call{"playCard", {}};
    call.args.Set("host_id", hostID);
    call.args.Set("battle_id", battleID);
    // The one boolean of the catalogue that the server takes in its text form.
    call.args.Set("skip", true);
    return call;
}

// Takes no host or battle id, unlike the other turn messages; the name alone makes up the call.
ServerCall<PlayCardResponse> BattleMessages::ForfeitBattle() {
    return {"forfeitBattle", {}};
}

ServerCall<StartMissionResponse> BattleMessages::StartMission(int missionID) {
    ServerCall<StartMissionResponse> call{"startMission", {}};
    call.args.Set("mission_id", missionID);
    return call;
}

// The message is the one StartMission sends. The added "auto_battle" carries the number of
// battles, and the response type changes to AutoBattleResponse, which also reads the active
// events.
ServerCall<AutoBattleResponse> BattleMessages::AutoBattleMission(int missionId, int battles) {
    ServerCall<AutoBattleResponse> call{"startMission", {}};
    call.args.Set("mission_id", missionId);
    call.args.Set("auto_battle", battles);
    return call;
}

ServerCall<SetAutoBattleSettingResponse> BattleMessages::SetAutoBattleListMission(int missionId) {
    ServerCall<SetAutoBattleSettingResponse> call{"setAutoBattleSetting", {}};
    // The type is fixed at 1 for this method and the mission id travels as the value; a setting of
    // another type needs its own call.
    call.args.Set("setting_type", 1);
    call.args.Set("setting_value", missionId);
    return call;
}

// The cost is the caller's figure, passed on without being computed or checked here. The quest id
// is keyed "mqID" in this message but "mega_quest_id" in ClaimMegaQuestRewards, so a shared helper
// would have to keep both spellings.
ServerCall<BuyMegaQuestTierResponse> BattleMessages::BuyMilestoneTier(int currentMegaQuestID,
                                                                      int currentMilestone, int cost) {
    ServerCall<BuyMegaQuestTierResponse> call{"purchaseMqTier", {}};
    call.args.Set("mqID", currentMegaQuestID);
    call.args.Set("tier", currentMilestone);
    call.args.Set("cost", cost);
    return call;
}

ServerCall<ClaimMegaQuestMilestoneRewardsResponse> BattleMessages::ClaimMegaQuestRewards(int MegaQuestId) {
    ServerCall<ClaimMegaQuestMilestoneRewardsResponse> call{"claimMegaQuestMilestoneRewards", {}};
    call.args.Set("mega_quest_id", MegaQuestId);
    return call;
}

ServerCall<CompleteAchievementResponse> BattleMessages::CompleteAchievement(int achievementId) {
    // This build has no stand-alone store ticket, so "steam_ticket" never goes out.
    ServerCall<CompleteAchievementResponse> call{"completeAchievement", {}};
    call.args.Set("achievement_id", achievementId);
    return call;
}

ServerCall<StartChallengeResponse> BattleMessages::StartChallenge(int challengeID, int level) {
    ServerCall<StartChallengeResponse> call{"startChallenge", {}};
    call.args.Set("challenge_id", challengeID);
    // Sent as an explicit 0 because StartAutoChallenge uses the same message with a battle count
    // under this key.
    call.args.Set("auto_battle", 0);
    // Leaves the argument out for 0, which is also the parameter's default, so StartChallenge(12)
    // sends "challenge_id" 12 and "auto_battle" 0 only.
    if (level != 0) call.args.Set("level", level);
    return call;
}

ServerCall<AutoBattleResponse> BattleMessages::StartAutoChallenge(int challengeID, int level, int battles) {
    ServerCall<AutoBattleResponse> call{"startChallenge", {}};
    call.args.Set("challenge_id", challengeID);
    call.args.Set("auto_battle", battles);
    // A row without challenge data runs at level -1: no level at all is what the server expects.
    if (level > 0) call.args.Set("level", level);
    return call;
}

ServerCall<GetArenaOpponentResponse> BattleMessages::GetArenaOpponent() {
    return {"getHuntingTargets", {}};
}

ServerCall<RefreshArenaOpponentResponse> BattleMessages::RefreshArenaOpponent() {
    return {"refreshHuntingTargets", {}};
}

ServerCall<StartArenaBattleResponse> BattleMessages::StartArenaBattle(int targetUserID) {
    ServerCall<StartArenaBattleResponse> call{"startHuntingBattle", {}};
    call.args.Set("target_user_id", targetUserID);
    return call;
}

// Shares "startHuntingBattle" with StartArenaBattle, which leaves "auto_battle" out entirely
// instead of sending 0 as StartChallenge does.
ServerCall<AutoBattleResponse> BattleMessages::ArenaAutoBattle(int targetUserID, int battles) {
    ServerCall<AutoBattleResponse> call{"startHuntingBattle", {}};
    call.args.Set("target_user_id", targetUserID);
    call.args.Set("auto_battle", battles);
    return call;
}

ServerCall<StartArenaBattleResponse> BattleMessages::StartPracticeBattle(int targetUserID,
                                                                         bool isGuildPractice) {
    ServerCall<StartArenaBattleResponse> call{"startPracticeBattle", {}};
    call.args.Set("target_user_id", targetUserID);
    // Goes through Flag, unlike the bare boolean in SkipPlayCard; the two forms are not
    // interchangeable.
    call.args.Set("guild_practice", Flag(isGuildPractice));
    return call;
}

ServerCall<ClaimSFCSeasonRewardResponse> BattleMessages::ClaimSFCSeasonRewards(int playerSeasonRank) {
    ServerCall<ClaimSFCSeasonRewardResponse> call{"claimSFCSeasonReward", {}};
    call.args.Set("sfc_rank", playerSeasonRank);
    return call;
}

ServerCall<GetRankingsResponse> BattleMessages::GetArenaGlobalRankings() {
    return Rankings("pvpGlobal");
}

// The index argument carries the event id here, not a position in a list.
ServerCall<GetRankingsResponse> BattleMessages::GetEventRankings(int EventID) {
    return Rankings("event", EventID);
}

ServerCall<GetRankingsResponse> BattleMessages::GetGuildEventRankings(int EventID) {
    return Rankings("event_guild", EventID);
}

// Flag supplies the index that picks the side. Its two values have to stay clear of 2 and 3, which
// the next two methods use under the same ranking id.
ServerCall<GetRankingsResponse> BattleMessages::GetGuildWarRankingsForCurrentMatch(bool forOpponent) {
    return Rankings("event_guild_war", Flag(forOpponent));
}

ServerCall<GetRankingsResponse> BattleMessages::GetGuildWarHistory() {
    return Rankings("event_guild_war", 2);
}

ServerCall<GetRankingsResponse> BattleMessages::GetGuildWarMatchRankings() {
    return Rankings("event_guild_war", 3);
}

ServerCall<GetRankingsResponse> BattleMessages::GetGuildSiegeRankingsForCurrentMatch(bool forOpponent) {
    return Rankings("event_guild_siege", Flag(forOpponent));
}

// The meaning of an index depends on the ranking id: 2 asks for the rankings here, but for the
// history under "event_guild_war", where the match rankings are 3. Numbers cannot be carried over
// from one id to the other.
ServerCall<GetRankingsResponse> BattleMessages::GetGuildSiegeRankings() {
    return Rankings("event_guild_siege", 2);
}
