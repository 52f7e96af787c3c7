#pragma once
#include "core/GameManager.h"

// The player's record and the server configuration.
// Starts at once; the state it owns arrives with the replies it reads.
class PlayerManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
