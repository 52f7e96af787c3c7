#pragma once
#include "core/GameManager.h"

// Minigame definitions and state.
// Starts at once; the state it owns arrives with the replies it reads.
class MinigameManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
