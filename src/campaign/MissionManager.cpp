#include "campaign/MissionManager.h"

void MissionManager::Startup() {
    _status = TManagerStatus::Started;
}

void MissionManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
