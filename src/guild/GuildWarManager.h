#pragma once
#include "core/GameManager.h"

// Guild wars.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildWarManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    bool GuildWarActive = false;
    // Opens the guild war screen when a war runs, else tells why not.
    void GoToGuildWar();
};
