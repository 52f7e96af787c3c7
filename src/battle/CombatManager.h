#pragma once
#include "core/GameManager.h"

// The current battle record and battleground effects.
// Starts at once; the state it owns arrives with the replies it reads.
class CombatManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
