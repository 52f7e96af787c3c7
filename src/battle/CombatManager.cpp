#include "battle/CombatManager.h"

void CombatManager::Startup() {
    _status = TManagerStatus::Started;
}

void CombatManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
