#pragma once
#include "core/GameManager.h"

// Store purchases and their verification.
// Starts at once; the state it owns arrives with the replies it reads.
class IapManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
