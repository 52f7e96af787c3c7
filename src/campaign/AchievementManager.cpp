#include "campaign/AchievementManager.h"

void AchievementManager::Startup() {
    _status = TManagerStatus::Started;
}

void AchievementManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
