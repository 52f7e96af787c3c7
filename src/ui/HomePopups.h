#pragma once
// Two popups of the home screen's buttons: the settings (with or without the battle's options)
// and the list of auto battles.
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

class AutoBattleListPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AutoBattleListPopup";

    engine::Handle<engine::Label> Title;

    AutoBattleListPopup& Init() override;

    static void RegisterTemplate();
};
