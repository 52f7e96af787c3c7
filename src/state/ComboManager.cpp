#include "state/ComboManager.h"

void ComboManager::Startup() {
    _status = TManagerStatus::Started;
}

void ComboManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
