#include "store/StoreManager.h"

void StoreManager::Startup() {
    _status = TManagerStatus::Started;
}

void StoreManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
