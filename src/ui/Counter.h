#pragma once
// A number label: it shows Prefix followed by the count taken to the nearest whole number (a half
// going to the even neighbour), and can run up or down to a new count.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class Counter : public engine::Component {
  public:
    engine::Handle<engine::Label> CountText;
    std::string Prefix;

    float count() const { return count_; }
    void count(float value);
    // Runs the count to the new one over |new - current| / 50 seconds within the limits (the
    // minimum wins over the maximum); returns the duration used.
    float AnimateCount(float newCount, float minDuration, float maxDuration);

    void Awake() override;

  private:
    void Show();
    float count_ = 0;
};
