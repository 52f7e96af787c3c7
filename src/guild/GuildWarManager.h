#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/LeaveNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Guild wars.
// Starts at once; the state it owns arrives with the replies it reads.
class FightGuildWarResponse;

class GuildWarManager : public GameManager,
                        public IGuildWarBadges,
                        public IGuildWarNextBattle,
                        public INextBattleGuildWar {
  public:
    void Startup() override;
    void Shutdown() override;
    // Opens the guild war screen when a war runs, else tells why not.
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

    // A guild war battle (GuildWarManagerBattles.cpp).
    // Sends "fightGuildWar"; without a server nothing is sent and the answer is false.
    bool FightGuildWar(std::function<void(FightGuildWarResponse&)> callback);
    // IGuildWarNextBattle.
    bool FightGuildWar(NextBattleCallback callback) override;

  private:
    void Unregister();

    std::shared_ptr<ServiceEventData> _currentGuildWar;
    bool _guildWarActive = false;
    std::int64_t _nextGuildWarStartTime = 0;
};
