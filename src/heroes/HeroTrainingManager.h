#pragma once
#include "core/GameManager.h"

// Hero training and leader unlocks.
// Starts at once; the state it owns arrives with the replies it reads.
class HeroTrainingManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
