#pragma once
#include "core/GameManager.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildSiegeManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
