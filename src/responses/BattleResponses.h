/*
 * Each class reads its reply once, in an explicit constructor, and then serves as a set of public
 * fields. None has a default constructor, so an object cannot exist without a JSON pointer being
 * passed. Record pointers start null and numbers start at 0, and those values remain where a
 * constructor skips a key.
 */
#pragma once
// Typed responses of the battle, mission, mega quest, achievement, arena and ranking messages.
#include <memory>
#include <string>
#include <vector>

#include "net/GameServiceResponse.h"
#include "records/PvpRankData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceOpponentData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserData.h"

// Also the response type of skipping a turn and of forfeiting, so it does not imply that a card
// was played.
class PlayCardResponse : public GameServiceResponse {
  public:
    explicit PlayCardResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceCombatData> BattleData;
    // Not filled: nothing reads them.
    int CardUID = 0;
    int Card2UID = 0;
};

// Shared by the automatic forms of missions, challenges and arena battles, whose calls carry a
// battle count in "auto_battle".
class AutoBattleResponse : public GameServiceResponse {
  public:
    explicit AutoBattleResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceCombatData> BattleData;
    std::vector<std::shared_ptr<ServiceEventData>> ActiveEvents;
};

class SetAutoBattleSettingResponse : public GameServiceResponse {
  public:
    explicit SetAutoBattleSettingResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceUserData> UserData;
};

class ClaimMegaQuestMilestoneRewardsResponse : public GameServiceResponse {
  public:
    explicit ClaimMegaQuestMilestoneRewardsResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> Rewards;
};

class BuyMegaQuestTierResponse : public GameServiceResponse {
  public:
    explicit BuyMegaQuestTierResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> Rewards;
};

class CompleteAchievementResponse : public GameServiceResponse {
  public:
    explicit CompleteAchievementResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Filled from the key "new_units", not from one named after cards.
    std::vector<std::shared_ptr<ServiceCardData>> NewCards;
    std::shared_ptr<ServiceRewardData> Rewards;
};

class ClaimSFCSeasonRewardResponse : public GameServiceResponse {
  public:
    explicit ClaimSFCSeasonRewardResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> Rewards;
    bool UnclaimedRewards = false;
};

class RefreshArenaOpponentResponse : public GameServiceResponse {
  public:
    explicit RefreshArenaOpponentResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Taken from "new_rival", not from the Opponent record, so the two are filled independently; 0
    // is also the value when the key is missing.
    int OpponentID = 0;
    std::shared_ptr<ServiceOpponentData> Opponent;
};

class GetRankingsResponse : public GameServiceResponse {
  public:
    explicit GetRankingsResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Held by value, unlike the shared_ptr lists above, so copying the response copies every row.
    std::vector<ServiceRankLeaderboardData> Rankings;
    int NextUpdateTime = 0;
    std::string Name;
    std::string Note;
    // Comes from the "request" object of the reply and lets a caller tell which index the reply
    // belongs to; 0 when there is no such object.
    int RankingIndex = 0;
};
