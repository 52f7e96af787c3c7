#pragma once
// A popup of the home screen's buttons: the settings (with or without the battle's options).
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class OptionsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/OptionsPopup";

    engine::Handle<engine::Label> Title;

    using Popup::Init;
    OptionsPopup& Init(bool battleOptions);
    bool BattleOptions() const { return battleOptions_; }

    static void RegisterTemplate();

  private:
    bool battleOptions_ = false;
};
