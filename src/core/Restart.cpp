/*
 * Runs a restart as one coroutine on a persistent singleton. RestartGame finds or creates that
 * object and keeps the routine's handle, by which repeated requests and IsRestarting tell whether
 * one is under way. The routine calls the hook, swaps to an empty screen, clears what would
 * outlive the old game and loads the boot scene. RegisterScenes has to run before it, since the
 * screen is loaded by name.
 */
#include "core/Restart.h"

#include <functional>

#include "core/AbstractManagers.h"
#include "core/InterfaceSlots.h"
#include "core/LostConnectionScene.h"
#include "core/QuitScreen.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace {

// The object of the ad mediation service that receives its events; it would outlive the registry.
constexpr std::string_view kAdEventReceiver = "AdMediationEvents";

HookSlot<void()> restartHook("Restart::SetOnRestart");

// Sprites left without a collection (their bundle's collection is gone) would outlive it.
void DeactivateOrphanedSprites() {
    for (engine::SpriteView* sprite : engine::GameObject::FindObjectsOfType<engine::SpriteView>()) {
        if (!sprite->HasCollection()) sprite->gameObject().SetActive(false);
    }
}

void BuildRestartScreen(engine::Scene&) {
    engine::GameObject& root = engine::GameObject::Create("RestartScreen");
    root.AddComponent<engine::Label>("");
}

}  // namespace

void Restart::RestartGame() {
    Restart* restart = HasInstance() ? Instance() : nullptr;
    if (!restart) {
        engine::GameObject& object = engine::GameObject::Create("Restart");
        restart = &object.AddComponent<Restart>();
    }
    if (restart->running_.IsRunning()) {
        SLog::Default::Warn("Restart already running; request ignored");
        return;
    }
    restart->running_ = restart->StartCoroutine(restart->RestartGameInternal());
}

bool Restart::IsRestarting() {
    return HasInstance() && Instance()->running_.IsRunning();
}

// The routine runs on this object and itself changes scenes twice; without this call the first
// load would take the object, and the routine with it.
void Restart::OnAwake() {
    engine::DontDestroyOnLoad(&gameObject());
}

void Restart::SetOnRestart(std::function<void()> hook) {
    restartHook.Set(std::move(hook));
}

engine::Routine Restart::RestartGameInternal() {
    if (const auto& hook = restartHook.Get()) hook();
    engine::AsyncOperation screen = engine::SceneManager::LoadSceneAsync("RestartScreen");
    // The bind stores its own copy of the operation for the predicate to ask.
    engine::WaitUntil loaded(std::bind(&engine::AsyncOperation::isDone, screen));
    co_yield loaded;
    // Tweens go first, so that none is left to move objects while the managers are torn down.
    engine::Tween::KillAll();
    VyxCore::AbstractManagers* registry = engine::GameObject::FindObjectOfType<VyxCore::AbstractManagers>();
    if (!registry) {
        SLog::Default::Error("Managers object not found");
    } else {
        // Started as a separate routine on this object; the steps below go on without waiting for
        // its end.
        StartCoroutine(registry->DestroyAllManagers());
    }
    DeactivateOrphanedSprites();
    if (engine::GameObject* receiver = engine::GameObject::FindByPath(kAdEventReceiver)) {
        engine::Destroy(receiver);
    } else {
        SLog::Default::Error(std::string(kAdEventReceiver) + " object not found");
    }
    engine::SceneManager::LoadScene("BootLoader");
}

void Restart::RegisterScenes() {
    engine::SceneManager::Register("RestartScreen", &BuildRestartScreen);
    engine::SceneManager::Register("LostConnection", &LostConnectionScene::Build);
    engine::SceneManager::Register("QuitScreen", &QuitScreen::Build);
}
