#pragma once
// The game clock, reached as AbstractManagers::GameTime(); the last manager to receive a reply.
#include "core/GameManager.h"

class TimeManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
