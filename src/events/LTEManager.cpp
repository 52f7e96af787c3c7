#include "events/LTEManager.h"

void LTEManager::Startup() {
    _status = TManagerStatus::Started;
}

void LTEManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
