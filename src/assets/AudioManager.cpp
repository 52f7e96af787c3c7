#include "assets/AudioManager.h"

void AudioManager::Startup() {
    _status = TManagerStatus::Started;
}

void AudioManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
