#pragma once
// The explanation of the arena win streak, opened from the arena screen's win-streak panel.
#include "ui/Popup.h"

class WinStreakPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/WinStreakPopup";
    static void RegisterTemplate();
};
