#include "state/ItemManager.h"

void ItemManager::Startup() {
    _status = TManagerStatus::Started;
}

void ItemManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
