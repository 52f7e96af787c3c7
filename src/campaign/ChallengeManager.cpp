#include "campaign/ChallengeManager.h"

void ChallengeManager::Startup() {
    _status = TManagerStatus::Started;
}

void ChallengeManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
