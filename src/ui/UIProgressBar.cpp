/*
 * Keeps a value within a movable range and shows it as text and as a bar. Each setter of the value
 * or range repairs the fields first and then calls Redraw, which derives one fraction for text,
 * bar and completion. ValueTo and PercentTo animate through the properties registered in the
 * constructor, so each tween step takes the same path.
 */
#include "ui/UIProgressBar.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/StringFormat.h"
#include "engine/Transform.h"
#include "engine/UiTree.h"

namespace {

// Truncated toward zero; out-of-range values stop at the ends of int.
int Whole(float value) {
    // Converting NaN or an out-of-range number to int is undefined in C++, hence the checks before
    // the cast. They use double because float cannot hold INT_MAX exactly. 2.9 gives 2 and -2.9
    // gives -2.
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(truncated);
}

// The speed ValueTo takes on an empty range, in seconds per unit of change.
constexpr float kEmptyRangeSpeed = 0.015f;

}  // namespace

UIProgressBar::UIProgressBar() {
    // ValueTo and PercentTo look these properties up by name, so the strings must match theirs.
    AddFloatProperty(
        "Value", [this] { return Value(); }, [this](float v) { Value(v); });
    AddFloatProperty(
        "Percent", [this] { return Percent(); }, [this](float p) { Percent(p); });
}

void UIProgressBar::Value(float value) {
    // Only the lower end is enforced: 15 in a range of 0 to 10 stays 15.
    _value = std::max(value, _minValue);
    Redraw();
}

void UIProgressBar::MinValue(float value) {
    _minValue = value;
    // A minimum above the maximum pulls the maximum up, and the value follows: 4 in 0 to 10 with a
    // new minimum of 12 gives 12 in 12 to 12.
    _maxValue = std::max(_maxValue, _minValue);
    _value = std::max(_value, _minValue);
    Redraw();
}

void UIProgressBar::MaxValue(float value) {
    _maxValue = value;
    // The reverse case: lowering the maximum of 5 to 10 to 3 moves the minimum to 3 as well.
    _minValue = std::min(_minValue, _maxValue);
    _value = std::max(_value, _minValue);
    Redraw();
}

float UIProgressBar::Percent() const {
    // An empty range counts as full, which also avoids dividing by zero.
    if (EmptyRange()) return 1;
    return (_value - _minValue) / (_maxValue - _minValue);
}

void UIProgressBar::Percent(float percent) {
    const float p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 1.0f);
    // Example: 0.25 in a range of 10 to 30 gives 15.
    _value = std::max(_minValue + (_maxValue - _minValue) * p, _minValue);
    Redraw();
}

void UIProgressBar::Alpha(float alpha) {
    _alpha = alpha;
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteView>(false))
        sprite->SetColor(sprite->color().WithAlpha(alpha));
}

void UIProgressBar::Start() {
    if (slicedSpriteBar) MeasureSlicedSprite(*slicedSpriteBar);
    Redraw();
}

void UIProgressBar::Redraw() {
    const float fraction = Percent();
    DrawText(fraction);
    DrawBar(fraction);
    // Runs last, so listeners find the text and bar already drawn.
    CheckCompletion(fraction);
}

void UIProgressBar::DrawText(float fraction) {
    if (!progressText) return;
    const bool full = EmptyRange() || fraction >= 1;
    if (full && !progressCompleteText.empty()) {
        progressText->SetText(progressCompleteText);
        return;
    }
    // The format gets value, maximum and percentage in that order, each cut to a whole number: 2.5
    // of 10 gives 2, 10 and 25.
    progressText->SetText(
        StringFormat::Format(progressTextFormat, Whole(_value), Whole(_maxValue), Whole(100 * fraction)));
}

void UIProgressBar::DrawBar(float fraction) {
    const float clamped = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0f, 1.0f);
    // Only the first bar kind that is set gets drawn: clipped, then scalable, then sliced.
    if (clippedSpriteBar) {
        clippedSpriteBar->SetClipTopRight({fraction, 1});
    } else if (scalableBar) {
        engine::Transform& t = scalableBar->transform();
        engine::Vector3 scale = t.localScale();
        scale.x = fraction;
        t.SetLocalScale(scale);
    } else if (slicedSpriteBar) {
        engine::SlicedSprite& sprite = *slicedSpriteBar;
        // A newly assigned sprite has to be measured before its first resize, or a shortened width
        // would be taken for the full one.
        if (_initializedSlicedSpriteDimensions.get() != &sprite) MeasureSlicedSprite(sprite);
        // Runs from the caps' width to the full width: caps 20, full 100 and half progress give
        // 60. At zero the caps would still show, so the object is switched off below.
        _currentDimensions = {_emptySlicedSpriteDimensions.x +
                                  (_fullSlicedSpriteDimensions.x - _emptySlicedSpriteDimensions.x) * clamped,
                              _fullSlicedSpriteDimensions.y};
        sprite.SetDimensions(_currentDimensions);
        sprite.gameObject().SetActive(clamped > 0);
    }
}

void UIProgressBar::MeasureSlicedSprite(engine::SlicedSprite& sprite) {
    _initializedSlicedSpriteDimensions = &sprite;
    _fullSlicedSpriteDimensions = sprite.dimensions();
    float capsWidth = 0;
    if (const engine::SpriteDefinition* definition = sprite.CurrentSprite();
        definition && definition->texelWidth > 0) {
        const auto borders = sprite.borders();
        capsWidth = definition->bounds().width * (borders[0] + borders[1]) / definition->texelWidth;
    }
    _emptySlicedSpriteDimensions = {capsWidth, _fullSlicedSpriteDimensions.y};
}

void UIProgressBar::CheckCompletion(float fraction) {
    if (!_isProgressComplete && (EmptyRange() || fraction == 1.0f)) {
        // Set before the event, so a listener that changes the bar and redraws it does not raise
        // completion again. Falling below 1 arms it for the next time.
        _isProgressComplete = true;
        OnProgressComplete.Invoke();
        if (sendMessageTarget && !SendMessageOnProgressCompleteMethodName.empty())
            sendMessageTarget->SendMessage(SendMessageOnProgressCompleteMethodName, engine::MessageArg(this));
    } else if (_isProgressComplete && !EmptyRange() && fraction < 1) {
        _isProgressComplete = false;
    }
}

float UIProgressBar::ValueToDuration(float newValue, float speed, float minDuration) const {
    const float change = std::fabs(newValue - _value);
    if (EmptyRange()) return std::max(minDuration, kEmptyRangeSpeed * change);
    // Speed is the seconds a full range takes: from 50 to 100 in 0 to 200 at speed 2 lasts 0.5,
    // unless minDuration is longer.
    return std::max(minDuration, speed * change / (_maxValue - _minValue));
}

float UIProgressBar::PercentToDuration(float newPercent, float speed, float minDuration) const {
    return std::max(minDuration, speed * std::fabs(newPercent - Percent()));
}

engine::Routine UIProgressBar::ValueTo(float newValue, float speed, float minDuration,
                                       std::function<void()> callback) {
    const float duration = ValueToDuration(newValue, speed, minDuration);
    engine::TweenTo::Property(*this, "Value", newValue, duration, engine::Ease::InOutQuad)->Play();
    co_yield engine::WaitForSeconds(duration);
    // Sets the exact target even if the tween has not made its last step when the wait ends, so
    // the callback sees the final value.
    Value(newValue);
    if (callback) callback();
}

engine::Routine UIProgressBar::PercentTo(float newPercent, float speed, float minDuration,
                                         std::function<void()> callback) {
    const float duration = PercentToDuration(newPercent, speed, minDuration);
    engine::TweenTo::Property(*this, "Percent", newPercent, duration, engine::Ease::InOutQuad)->Play();
    co_yield engine::WaitForSeconds(duration);
    if (callback) callback();
}

std::string UIProgressBar::Describe() const {
    std::string out = "UIProgressBar " + engine::UiTree::Number(_value) + " of " +
                      engine::UiTree::Number(_minValue) + ".." + engine::UiTree::Number(_maxValue);
    // Reads the flag kept by CheckCompletion and does not work the fraction out again.
    if (_isProgressComplete) out += " complete";
    return out;
}
