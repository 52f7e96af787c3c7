#include "events/MinigameManager.h"

void MinigameManager::Startup() {
    _status = TManagerStatus::Started;
}

void MinigameManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
