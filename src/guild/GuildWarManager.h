#pragma once
#include <memory>

#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Guild wars.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildWarManager : public GameManager, public IGuildWarBadges {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // No war is active until the guild war record is read from the replies.
    bool GuildWarActive() const override { return _currentGuildWar != nullptr; }
    std::shared_ptr<const ServiceEventData> CurrentGuildWar() const override { return _currentGuildWar; }
    // The preference "guildWar.<id>" is above 0.
    bool HasSeenGuildWar(int eventID) const override;

  private:
    void Unregister();

    std::shared_ptr<const ServiceEventData> _currentGuildWar;
};
