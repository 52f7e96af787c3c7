#include "assets/SpriteManager.h"

void SpriteManager::Startup() {
    _status = TManagerStatus::Started;
}

void SpriteManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
