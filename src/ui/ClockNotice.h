#pragma once
// What the game clock shows once the device clock was moved: touch off on the screens and a timed
// message through the popup manager.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "net/TimeManager.h"

class ClockNotice : public engine::Component, public IClockNotice {
  public:
    void SetTouchEnabled(bool enabled) override;
    void ShowMessage(const std::string& text, std::function<void()> onHide) override;
};
