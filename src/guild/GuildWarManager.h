#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/LeaveNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "core/GameManager.h"
#include "engine/Routine.h"
#include "responses/ServerCall.h"
#include "ui/BadgeNeighbours.h"

// Guild wars.
// Starts at once; the state it owns arrives with the replies it reads.
class FightGuildWarResponse;
class GetGuildWarStatusResponse;
class GetRankingsResponse;
class ServiceGuildWarMatchData;

class GuildWarManager : public GameManager,
                        public IGuildWarBadges,
                        public IGuildWarNextBattle,
                        public INextBattleGuildWar {
  public:
    void Startup() override;
    void Shutdown() override;
    static constexpr const char* RUMBLE = "rumbles";

    // Behind the feature lock: without a guild the join popup follows the message; with a guild
    // smaller than the war's minimum a message tells the size; else the war screen opens.
    void GoToGuildWar();
    void OnDestroy() override;
    // "guild_war_next_start", "guild_war_active" and, while a war is active, the war's record from
    // "guild_war_event_data"; then "GUILD_WAR_STATUS_UPDATED" and "EVENTS_UPDATED".
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The server's flag; false until a reply carries it.
    bool GuildWarActive() const override { return _guildWarActive; }
    // None until a reply carries one; a reply that ends the war leaves the last record. Also
    // INextBattleGuildWar.
    std::shared_ptr<const ServiceEventData> CurrentGuildWar() const override { return _currentGuildWar; }
    std::int64_t NextGuildWarStartTime() const { return _nextGuildWarStartTime; }
    // The preference "guildWar.<id>" is above 0.
    bool HasSeenGuildWar(int eventID) const override;
    void MarkGuildWarAsSeen(int eventID);

    // The current war's memory, kept per event; -1, 0 and 0 before anything was stored, and while no
    // war record is held.
    int LastMatchID() const;
    // Also marks that match's result as not yet viewed.
    void SetLastMatchID(int matchID);
    int LastPlayerGuildPoints() const;
    void SetLastPlayerGuildPoints(int points);
    int LastOpponentGuildPoints() const;
    void SetLastOpponentGuildPoints(int points);
    // The match stored as the last one, at most once per stored id; none while no war is held.
    std::shared_ptr<const ServiceGuildWarMatchData> GetLastUnviewedMatchResult();

    // Requests (GuildWarManagerRequests.cpp).
    using RankingsCallback = ServerCall<GetRankingsResponse>::Callback;
    void GetGuildWarStatus(ServerCall<GetGuildWarStatusResponse>::Callback callback = {});
    void GetEventRankings(RankingsCallback callback = {});
    void GetGuildEventRankings(int eventID, RankingsCallback callback = {});
    // Returns the routine for the caller to run.
    engine::Routine GetCurrentMatchRankings(bool forOpponent, RankingsCallback callback = {});
    void GetGuildWarHistory(RankingsCallback callback = {});
    void GetGuildWarMatchRankings(RankingsCallback callback = {});

    // A guild war battle (GuildWarManagerBattles.cpp).
    // Sends "fightGuildWar"; without a server nothing is sent and the answer is false.
    bool FightGuildWar(std::function<void(FightGuildWarResponse&)> callback);
    // IGuildWarNextBattle.
    bool FightGuildWar(NextBattleCallback callback) override;

  private:
    void Unregister();
    bool HasServer(const char* operation) const;
    // "<key>.<current war's event id>"; empty without a war record.
    std::string EventKey(const char* key) const;

    std::shared_ptr<ServiceEventData> _currentGuildWar;
    bool _guildWarActive = false;
    std::int64_t _nextGuildWarStartTime = 0;
};
