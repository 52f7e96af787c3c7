#include "tutorial/TutorialManager.h"

void TutorialManager::Startup() {
    _status = TManagerStatus::Started;
}

void TutorialManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
