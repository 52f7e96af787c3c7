#pragma once
#include <memory>
#include <optional>

#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildSiegeManager : public GameManager, public IGuildSiegeBadges {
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

  private:
    void Unregister();
};
