#include "store/IapManager.h"

void IapManager::Startup() {
    _status = TManagerStatus::Started;
}

void IapManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
