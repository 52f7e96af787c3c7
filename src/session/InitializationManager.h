#pragma once
#include "core/GameManager.h"

// Loads the player's whole state with "init" and refreshes it with "update".
// Starts at once; the state it owns arrives with the replies it reads.
class InitializationManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
