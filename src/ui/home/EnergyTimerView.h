#pragma once
// A small energy (or stamina) readout for popups: a bar of the amount and the countdown to the
// next point, hidden while the resource is full.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/UIProgressBar.h"

class EnergyTimerView : public engine::Component {
  public:
    engine::Handle<UIProgressBar> EnergyProgressBar;
    engine::Handle<engine::Label> EnergyTimerText;
    bool PVPEnergy = false;
    int RechargeTime = -1;

    void Update() override;
};
