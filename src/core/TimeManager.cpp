#include "core/TimeManager.h"

void TimeManager::Startup() {
    _status = TManagerStatus::Started;
}

void TimeManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
