#include "assets/SplashScreenManager.h"

void SplashScreenManager::Startup() {
    _status = TManagerStatus::Started;
}

void SplashScreenManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
