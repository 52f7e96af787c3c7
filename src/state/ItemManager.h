#pragma once
#include "core/GameManager.h"

// The item catalogue and the player's item stacks.
// Starts at once; the state it owns arrives with the replies it reads.
class ItemManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
