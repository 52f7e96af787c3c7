#pragma once
#include "core/GameManager.h"

// Rewarded-video ads and the offerwall.
// Starts at once; the state it owns arrives with the replies it reads.
class AdManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
