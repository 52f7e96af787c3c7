#include "state/CardManager.h"

void CardManager::Startup() {
    _status = TManagerStatus::Started;
}

void CardManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
