#include "session/AppManager.h"

void AppManager::Startup() {
    _status = TManagerStatus::Started;
}

void AppManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
