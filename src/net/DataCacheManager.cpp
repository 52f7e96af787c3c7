#include "net/DataCacheManager.h"

void DataCacheManager::Startup() {
    _status = TManagerStatus::Started;
}

void DataCacheManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
