#include "ui/ScreenManager.h"

#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/SceneManager.h"

void ScreenManager::Startup() {
    _status = TManagerStatus::Started;
}

void ScreenManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

bool ScreenManager::NavigateTo(TScreen screen) {
    return NavigateTo(screen, true);
}

bool ScreenManager::NavigateTo(TScreen screen, bool) {
    const auto sceneName = TScreenNames::Get(screen);
    if (!sceneName) return false;
    engine::SceneManager::LoadScene(*sceneName);
    currentScreen_ = screen;
    return true;
}
