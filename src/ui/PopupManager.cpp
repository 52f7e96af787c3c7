#include "ui/PopupManager.h"

void PopupManager::Startup() {
    _status = TManagerStatus::Started;
}

void PopupManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
