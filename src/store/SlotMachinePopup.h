#pragma once
// The slot machine: the next pull's cost and the pulls made today.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class SlotMachinePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SlotMachinePopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> PullCost;

    SlotMachinePopup& Init() override;

    static void RegisterTemplate();
};
