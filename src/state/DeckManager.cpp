#include "state/DeckManager.h"

void DeckManager::Startup() {
    _status = TManagerStatus::Started;
}

void DeckManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
