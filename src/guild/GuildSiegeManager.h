#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "battle/LeaveNeighbours.h"
#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GameServiceResponse;

class GuildSiegeManager : public GameManager, public IGuildSiegeBadges, public IGuildSiegeNextBattle {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // The events manager's running siege event, or none.
    std::shared_ptr<const ServiceEventData> SiegeEvent() const override;
    // The preference "guildSiege.<id>" is above 0.
    bool HasSeenGuildSiege(int eventID) const override;
    // The members a guild needs for the siege; none without a siege status.
    std::optional<int> MinimumMemberReq;

    // A siege battle (GuildSiegeManagerBattles.cpp).
    // Remembers the slot as the last one attacked and sends "fightGuildSiege"; without a server
    // nothing is sent and the answer is false.
    bool FightGuildSiege(int slotID, NextBattleCallback callback) override;
    // The slot of the last siege fight started; 0 before any.
    int LastSlotID() const override { return _lastSlotID; }

  private:
    void Unregister();
    int _lastSlotID = 0;
};
