#pragma once
#include "core/GameManager.h"

// The slot machine.
// Starts at once; the state it owns arrives with the replies it reads.
class SlotMachineManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
