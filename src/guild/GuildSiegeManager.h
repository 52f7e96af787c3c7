#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/LeaveNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "core/GameManager.h"
#include "engine/Routine.h"
#include "responses/ServerCall.h"
#include "ui/BadgeNeighbours.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GameServiceResponse;
class GetRankingsResponse;
class ServiceSiegeHistoryData;

enum class TSiegePhase : std::int32_t { None = 0, OptIn = 1, Matchmaking = 2, Prep = 3, Battle = 4, Scoring = 5, Ended = 6, Over = 7 };

class GuildSiegeManager : public GameManager,
                          public IGuildSiegeBadges,
                          public IGuildSiegeNextBattle,
                          public INextBattleSiege {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // The events manager's running siege event, or none. Also INextBattleSiege.
    std::shared_ptr<const ServiceEventData> SiegeEvent() const override;
    // The preference "guildSiege.<id>" is above 0.
    bool HasSeenGuildSiege(int eventID) const override;
    void MarkGuildSiegeAsSeen(int eventID);

    // The phase of `event`, or of the running siege event when none is given; each end inclusive.
    TSiegePhase GetSiegePhase(const ServiceEventData* event = nullptr) const;
    // When the running siege's phase ends, read from `event` or the running siege event; 0 without
    // a phase.
    std::int64_t GetSiegePhaseEndTime(const ServiceEventData* event = nullptr) const;
    // The final rank, else the live rank, else the latest finished siege's rank; -1 when unknown.
    int GetSiegeRank() const;
    // Newest first; replaced wholesale by "guild_siege_history".
    const std::vector<std::shared_ptr<const ServiceSiegeHistoryData>>& SiegeHistory() const { return _siegeHistory; }
    void SetSiegeHistory(std::vector<std::shared_ptr<const ServiceSiegeHistoryData>> history) {
        _siegeHistory = std::move(history);
    }

    // Requests (GuildSiegeManagerRequests.cpp). The waitable ones return the routine for the caller
    // to run; the others start at once.
    using StatusCallback = ServerCall<GameServiceResponse>::Callback;
    using RankingsCallback = ServerCall<GetRankingsResponse>::Callback;
    engine::Routine GetGuildSiegeStatus(StatusCallback callback = {});
    void JoinGuildSiege(StatusCallback callback = {});
    engine::Routine SelectUserGuildSiegeLocation(int slotID, StatusCallback callback = {});
    // Sent as parallel texts "[1,2,3]": element i of the islands is the slot i's choice.
    engine::Routine SelectGuildSiegeLocation(const std::vector<int>& slotIDs, const std::vector<int>& locationIDs,
                                             StatusCallback callback = {});
    void SetGuildSiegeDefenseDeck(int deckID, StatusCallback callback = {});
    engine::Routine GetGuildSiegeHistory(StatusCallback callback = {});
    engine::Routine GetGuildSiegeCurrentMatchRankings(bool forOpponent, RankingsCallback callback = {});
    engine::Routine GetGlobalGuildSiegeRankings(RankingsCallback callback = {});
    // The members a guild needs for the siege; none without a siege status.
    std::optional<int> MinimumMemberReq;

    // A siege battle (GuildSiegeManagerBattles.cpp).
    // Remembers the slot as the last one attacked and sends "fightGuildSiege"; without a server
    // nothing is sent and the answer is false.
    bool FightGuildSiege(int slotID, NextBattleCallback callback) override;
    // The slot of the last siege fight started; 0 before any.
    int LastSlotID() const override { return _lastSlotID; }

    // "guild_siege_status" replaces the status wholesale and broadcasts "GUILD_SIEGE_STATUS_UPDATED";
    // then "guild_siege_history" replaces the history and broadcasts "GUILD_SIEGE_HISTORY_UPDATED".
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    // None until a reply carries "guild_siege_status".
    std::shared_ptr<const ServiceSiegeStatusData> SiegeStatus() const override { return _siegeStatus; }
    void SetSiegeStatus(std::shared_ptr<ServiceSiegeStatusData> status) { _siegeStatus = std::move(status); }

  private:
    void Unregister();

    bool HasServer(const char* operation) const;

    int _lastSlotID = 0;
    std::vector<std::shared_ptr<const ServiceSiegeHistoryData>> _siegeHistory;
    std::shared_ptr<ServiceSiegeStatusData> _siegeStatus;
};
