#pragma once
#include <memory>

#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildSiegeManager : public GameManager, public IGuildSiegeBadges {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // None until the siege record is read from the replies.
    std::shared_ptr<const ServiceEventData> SiegeEvent() const override { return _siegeEvent; }
    // The preference "guildSiege.<id>" is above 0.
    bool HasSeenGuildSiege(int eventID) const override;

  private:
    void Unregister();

    std::shared_ptr<const ServiceEventData> _siegeEvent;
};
