#include "state/PlayerManager.h"

void PlayerManager::Startup() {
    _status = TManagerStatus::Started;
}

void PlayerManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
