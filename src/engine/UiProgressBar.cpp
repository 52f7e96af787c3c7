/*
 * Stores a clamped value and raises onValueChanged only after the new value is in place.
 */
#include "engine/UiProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/UiTree.h"

namespace engine {

void ProgressBar::SetValue(float value, bool notify) {
    float clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping: at value 1, setting 1.5 raises nothing.
    if (clamped == value_) return;
    value_ = clamped;
    if (notify) onValueChanged.Invoke(value_);
}

std::string ProgressBar::Describe() const {
    return "ProgressBar " + UiTree::Number(value_);
}

}  // namespace engine
