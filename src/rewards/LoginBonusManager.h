#pragma once
#include "core/GameManager.h"

// Login bonuses.
// Starts at once; the state it owns arrives with the replies it reads.
class LoginBonusManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
