#pragma once
#include "core/GameManager.h"

// The player's guild and guild icons.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
