#pragma once
// Rays that spin a full turn every 15 seconds while shown; hidden when made.
#include "engine/Component.h"

class RotatingRays : public engine::Component {
  public:
    static constexpr double kTurnSeconds = 15;

    void Show();
    void Hide();
    void Awake() override;

  private:
    void Spin();
};
