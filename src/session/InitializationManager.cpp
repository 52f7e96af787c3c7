#include "session/InitializationManager.h"

void InitializationManager::Startup() {
    _status = TManagerStatus::Started;
}

void InitializationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
