#pragma once
#include "core/GameManager.h"

// Quests and the mega quest.
// Starts at once; the state it owns arrives with the replies it reads.
class AchievementManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
