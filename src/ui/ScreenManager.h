#pragma once
// Screen navigation: one scene per screen. A screen change empties the shared material copies of
// the screen left (ScreenUtil) before the next scene loads; the navigator owns the on-screen
// keyboard's driver, made at start-up and stepped once per frame.
#include <memory>

#include "core/GameManager.h"
#include "core/KeyboardUtil.h"
#include "engine/Routine.h"
#include "ui/TScreenNames.h"

class ScreenManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // Starts loading the screen's scene; false when the screen has no scene. The navigator always
    // navigates instantly, whatever is passed. "SCREEN_LOADED" follows once the scene has started.
    bool NavigateTo(TScreen screen);
    bool NavigateTo(TScreen screen, bool instant);

    TScreen CurrentScreen() const { return currentScreen_; }

    // Pixels by which edge-anchored controls move inwards on a very wide screen; 0 otherwise.
    float CameraAnchorOffset() const { return cameraAnchorOffset_; }
    void SetCameraAnchorOffset(float pixels) { cameraAnchorOffset_ = pixels; }

    bool TouchEnabled() const { return touchEnabled_; }
    void TouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    // Null before start-up.
    KeyboardUtil* Keyboard() const { return keyboard_.get(); }

    void Update() override;

  private:
    engine::Routine AnnounceLoaded(engine::AsyncOperation load);

    std::unique_ptr<KeyboardUtil> keyboard_;
    TScreen currentScreen_ = TScreen::Intro;
    bool touchEnabled_ = true;
    float cameraAnchorOffset_ = 0;
};
