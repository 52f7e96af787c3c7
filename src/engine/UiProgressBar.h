#pragma once
// A progress bar or slider showing a value 0..1.
#include <string>

#include "engine/UiEvent.h"
#include "engine/UiWidget.h"

namespace engine {

class ProgressBar : public Widget {
  public:
    ProgressBar() = default;
    explicit ProgressBar(float value) { SetValue(value, false); }

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to 0..1 (NaN reads as 0); raises onValueChanged when the value changes and notify is set.
    void SetValue(float value, bool notify = true);

    std::string Describe() const override;

  private:
    float value_ = 0;
};

}  // namespace engine
