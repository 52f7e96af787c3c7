#pragma once
// Argument tables of the messages that start and advance battles, start missions and challenges,
// buy and claim mega quest tiers, complete achievements, find arena opponents and ask for rankings.
#include <cstdint>

#include "responses/ServerCall.h"

class PlayCardResponse;
class StartMissionResponse;
class AutoBattleResponse;
class SetAutoBattleSettingResponse;
class BuyMegaQuestTierResponse;
class ClaimMegaQuestMilestoneRewardsResponse;
class CompleteAchievementResponse;
class StartChallengeResponse;
class GetArenaOpponentResponse;
class RefreshArenaOpponentResponse;
class StartArenaBattleResponse;
class ClaimSFCSeasonRewardResponse;
class GetRankingsResponse;

class BattleMessages {
  public:
    // Battle turns. A cardUID2 of 0 or less plays one card and sends no "card_uid2".
    static ServerCall<PlayCardResponse> PlayCard(int hostID, std::int64_t battleID, int cardUID,
                                                 int cardUID2);
    static ServerCall<PlayCardResponse> PlayCard_BattlefieldCombos(int hostID, std::int64_t battleID,
                                                                   int cardUID, int cardUID2);
    static ServerCall<PlayCardResponse> SkipPlayCard(int hostID, std::int64_t battleID);
    static ServerCall<PlayCardResponse> ForfeitBattle();

    // Missions, mega quest, achievements and challenges. A challenge level of 0 is not sent.
    static ServerCall<StartMissionResponse> StartMission(int missionID);
    static ServerCall<AutoBattleResponse> AutoBattleMission(int missionId, int battles);
    static ServerCall<SetAutoBattleSettingResponse> SetAutoBattleListMission(int missionId);
    static ServerCall<BuyMegaQuestTierResponse> BuyMilestoneTier(int currentMegaQuestID, int currentMilestone,
                                                                 int cost);
    static ServerCall<ClaimMegaQuestMilestoneRewardsResponse> ClaimMegaQuestRewards(int MegaQuestId);
    static ServerCall<CompleteAchievementResponse> CompleteAchievement(int achievementId);
    static ServerCall<StartChallengeResponse> StartChallenge(int challengeID, int level = 0);
    static ServerCall<AutoBattleResponse> StartAutoChallenge(int challengeID, int level, int battles);

    // Arena and season rewards.
    static ServerCall<GetArenaOpponentResponse> GetArenaOpponent();
    static ServerCall<RefreshArenaOpponentResponse> RefreshArenaOpponent();
    static ServerCall<StartArenaBattleResponse> StartArenaBattle(int targetUserID);
    static ServerCall<AutoBattleResponse> ArenaAutoBattle(int targetUserID, int battles);
    static ServerCall<StartArenaBattleResponse> StartPracticeBattle(int targetUserID, bool isGuildPractice);
    static ServerCall<ClaimSFCSeasonRewardResponse> ClaimSFCSeasonRewards(int playerSeasonRank);

    // Rankings: one message, the list chosen by "ranking_id" and "ranking_index".
    static ServerCall<GetRankingsResponse> GetArenaGlobalRankings();
    static ServerCall<GetRankingsResponse> GetEventRankings(int EventID);
    static ServerCall<GetRankingsResponse> GetGuildEventRankings(int EventID);
    static ServerCall<GetRankingsResponse> GetGuildWarRankingsForCurrentMatch(bool forOpponent);
    static ServerCall<GetRankingsResponse> GetGuildWarHistory();
    static ServerCall<GetRankingsResponse> GetGuildWarMatchRankings();
    static ServerCall<GetRankingsResponse> GetGuildSiegeRankingsForCurrentMatch(bool forOpponent);
    static ServerCall<GetRankingsResponse> GetGuildSiegeRankings();
};
