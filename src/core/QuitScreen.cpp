/*
 * Quits in steps: Build creates the controller, Awake subscribes it, the load message starts Quit,
 * and the routine yields once before the application ends.
 */
#include "core/QuitScreen.h"

#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

void QuitSceneController::Awake() {
    // Never removed: the application ends.
    Messenger::AddListener("SCREEN_LOADED", this, &QuitSceneController::OnScreenLoaded);
}

void QuitSceneController::OnScreenLoaded() {
    StartCoroutine(Quit());
}

engine::Routine QuitSceneController::Quit() {
    co_yield nullptr;
    engine::Application::Quit();
}

void QuitScreen::Build(engine::Scene&) {
    engine::GameObject::Create("QuitScreen").AddComponent<QuitSceneController>();
}
