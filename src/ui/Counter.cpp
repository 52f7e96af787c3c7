/*
 * Shows a number in a label and can run it to a new value with a tween. Every change of the count
 * goes through count(float), which stores the unrounded value and redraws the text.
 */
#include "ui/Counter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Tween.h"

void Counter::Awake() {
    Show();
}

void Counter::count(float value) {
    count_ = value;
    Show();
}

void Counter::Show() {
    // nearbyint rounds in the default mode: to nearest, a half to even.
    if (CountText)
        CountText->SetText(Prefix + std::to_string(static_cast<long long>(std::nearbyint(count_))));
}

float Counter::AnimateCount(float newCount, float minDuration, float maxDuration) {
    // Ends a run still in progress, so that two tweens do not write the count in turn. It finds
    // that run through the target set below.
    engine::Tween::StopAll(gameObject());
    // From 0 to 100 gives 2 seconds; limits of 0.5 and 1 cut that to 1.
    float duration = std::fabs(newCount - count_) / 50.0f;
    duration = std::min(duration, maxDuration);
    duration = std::max(duration, minDuration);
    // A fixed start is needed, because count_ itself changes with each step of the tween.
    const float from = count_;
    const engine::LifetimeWatch self = Watch();
    auto tween = engine::Tween::Create(
        duration,
        [this, self, from, newCount](double p) {
            if (self.Alive()) count(from + (newCount - from) * static_cast<float>(p));
        },
        engine::Ease::InOutQuad);
    tween->SetTarget(gameObject());
    tween->Play();
    return duration;
}
