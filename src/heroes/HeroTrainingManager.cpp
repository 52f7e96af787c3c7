#include "heroes/HeroTrainingManager.h"

void HeroTrainingManager::Startup() {
    _status = TManagerStatus::Started;
}

void HeroTrainingManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
