#include "services/NotificationManager.h"

void NotificationManager::Startup() {
    _status = TManagerStatus::Started;
}

void NotificationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
