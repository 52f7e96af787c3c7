#pragma once
#include "core/GameManager.h"

// The scheduled splash pictures.
// Starts at once; the state it owns arrives with the replies it reads.
class SplashScreenManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
