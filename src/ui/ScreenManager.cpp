#include "ui/ScreenManager.h"

#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/SceneManager.h"

void ScreenManager::Startup() {
    if (!keyboard_) keyboard_ = std::make_unique<KeyboardUtil>();
    _status = TManagerStatus::Started;
}

void ScreenManager::Update() {
    if (keyboard_) keyboard_->Update();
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
    Quobbly::Utils::ScreenUtil::ClearCustomMaterials();
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(*sceneName);
    currentScreen_ = screen;
    StartCoroutine(AnnounceLoaded(std::move(load)));
    return true;
}

engine::Routine ScreenManager::AnnounceLoaded(engine::AsyncOperation load) {
    co_yield load;
    // The new scene's components have had their first frame.
    co_yield nullptr;
    Messenger::Broadcast("SCREEN_LOADED");
}
