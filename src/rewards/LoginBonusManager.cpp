#include "rewards/LoginBonusManager.h"

void LoginBonusManager::Startup() {
    _status = TManagerStatus::Started;
}

void LoginBonusManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
