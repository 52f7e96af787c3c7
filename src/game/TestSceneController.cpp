/*
 * Makes a test scene's canvas interactive from Start to OnDestroy and leaves for the home screen
 * on the back key.
 */
#include "game/TestSceneController.h"

#include "core/Managers.h"
#include "engine/Input.h"
#include "ui/ScreenManager.h"

void TestSceneController::SetTouchEnabled(bool enabled) {
    if (enabled) {
        OnTouchEnable();
    } else {
        OnTouchDisable();
    }
}

void TestSceneController::OnTouchEnable() {
    // A repeated call ends here, so the canvas is switched only on a change. Without a canvas the
    // flag still flips.
    if (_touchEnabled) return;
    if (MainCanvas) MainCanvas->SetInteractable(true);
    _touchEnabled = true;
}

void TestSceneController::OnTouchDisable() {
    if (!_touchEnabled) return;
    if (MainCanvas) MainCanvas->SetInteractable(false);
    _touchEnabled = false;
}

void TestSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

void TestSceneController::Start() {
    OnTouchEnable();
}

void TestSceneController::OnDestroy() {
    OnTouchDisable();
}

void TestSceneController::Update() {
    if (engine::Input::backPressed()) GoBack();
}
