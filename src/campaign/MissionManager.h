#pragma once
#include "core/GameManager.h"

// Campaigns and missions.
// Starts at once; the state it owns arrives with the replies it reads.
class MissionManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
