#pragma once
#include "core/GameManager.h"

// Application-wide switches: frame rate, pause and quit handling.
// Starts at once; the state it owns arrives with the replies it reads.
class AppManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
