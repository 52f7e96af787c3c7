#include "arena/ArenaManager.h"

void ArenaManager::Startup() {
    _status = TManagerStatus::Started;
}

void ArenaManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
