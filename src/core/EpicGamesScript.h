#pragma once
// The Epic Games Store's manager. The store's SDK is absent on this platform: the manager only
// starts and shuts down.
#include <string>

#include "core/GameManager.h"

class EpicGamesScript : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    void RecordAchievement(const std::string& achievementId);
    void RecordStat(const std::string& statId, int progress);
};
