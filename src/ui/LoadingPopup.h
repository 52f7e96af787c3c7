#pragma once
// The loading indicator of PopupManager::Loading: a turning wheel, a text and, when asked, a
// progress bar with "<value>/<maximum>" under it. It appears and goes without a pop animation.
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiProgressBar.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class LoadingPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LoadingPopup";

    engine::Handle<engine::SpriteView> LoadingWheel;
    engine::Handle<engine::Label> Message;
    engine::Handle<engine::ProgressBar> ProgressBar;
    engine::Handle<engine::Label> ProgressText;

    using Popup::Init;
    LoadingPopup& Init(const std::string& text, bool showProgress, float maximum);

    // The progress in the units of the maximum; the text shows at most the maximum.
    float Value() const;
    void Value(float value);

    // Registers the template (wheel, text, progress bar with its text) unless one is registered.
    static void RegisterTemplate();

  private:
    float maximum_ = 1;
};
