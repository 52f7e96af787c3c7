#include "store/AdManager.h"

void AdManager::Startup() {
    _status = TManagerStatus::Started;
}

void AdManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
