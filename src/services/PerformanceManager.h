#pragma once
#include "core/GameManager.h"

// Frame-time sampling and performance reports.
// Starts at once; the state it owns arrives with the replies it reads.
class PerformanceManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
