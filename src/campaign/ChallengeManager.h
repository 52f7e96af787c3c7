#pragma once
#include "core/GameManager.h"

// Challenges.
// Starts at once; the state it owns arrives with the replies it reads.
class ChallengeManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
