#include "engine/UiToggle.h"

#include "engine/UiToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (notify) onValueChanged.Invoke(on);
}

std::string Toggle::Describe() const {
    return std::string("Toggle ") + (isOn_ ? "on" : "off") + InteractableSuffix();
}

void Toggle::Clicked(Vector2 world) {
    LifetimeWatch alive = Watch();
    Button::Clicked(world);
    // A click listener may have destroyed the toggle at once.
    if (!alive.Alive()) return;
    if (ToggleGroup* group = group_.get())
        group->Select(*this);
    else
        SetIsOn(!isOn_);
}

}  // namespace engine
