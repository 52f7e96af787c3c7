#include "services/PerformanceManager.h"

void PerformanceManager::Startup() {
    _status = TManagerStatus::Started;
}

void PerformanceManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
