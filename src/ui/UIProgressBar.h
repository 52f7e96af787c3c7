#pragma once
// The game's progress bar: a value between a minimum and a maximum, drawn by the first bar kind it
// has (a clipped sprite cut at the fraction, a transform scaled along x, or a sliced sprite
// stretched between the width of its end caps and its full width), with an optional "12/40" text.
// It raises its completion once per fill; any drop below full re-arms it. The value may lie above
// the maximum: the clipped and scaled bars then overdraw, the sliced bar stops at full.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/TweenTo.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiWidget.h"
#include "engine/Vector.h"

class UIProgressBar : public engine::Widget, public engine::TweenProperties {
  public:
    UIProgressBar();

    engine::UiEvent<> OnProgressComplete;

    // The object whose transform is scaled along x.
    engine::Handle<engine::GameObject> scalableBar;
    engine::Handle<engine::ClippedSprite> clippedSpriteBar;
    engine::Handle<engine::SlicedSprite> slicedSpriteBar;
    engine::Handle<engine::Label> progressText;
    // {0} value, {1} maximum, {2} percent, each truncated to a whole number.
    std::string progressTextFormat = "{0}/{1}";
    // Shown instead of the format once full; empty keeps the format.
    std::string progressCompleteText;
    // Receives the named message, with the bar as argument, on completion.
    engine::Handle<engine::GameObject> sendMessageTarget;
    std::string SendMessageOnProgressCompleteMethodName;

    float Value() const { return _value; }
    void Value(float value);
    float MinValue() const { return _minValue; }
    void MinValue(float value);
    float MaxValue() const { return _maxValue; }
    void MaxValue(float value);
    // The filled fraction, not limited to 0..1; 1 for an empty range. Setting takes 0..1.
    float Percent() const;
    void Percent(float percent);
    float Alpha() const { return _alpha; }
    void Alpha(float alpha);
    bool isProgressComplete() const { return _isProgressComplete; }

    // Eases the value there (quadratic in and out) over max(minDuration, speed * |change| / range).
    engine::Routine ValueTo(float newValue, float speed, float minDuration,
                            std::function<void()> callback = {});
    // Eases the percent there over max(minDuration, speed * |change|).
    engine::Routine PercentTo(float newPercent, float speed, float minDuration,
                              std::function<void()> callback = {});
    // The seconds ValueTo and PercentTo take from the current state.
    float ValueToDuration(float newValue, float speed, float minDuration) const;
    float PercentToDuration(float newPercent, float speed, float minDuration) const;

    engine::Vector2 emptySlicedSpriteDimensions() const { return _emptySlicedSpriteDimensions; }
    engine::Vector2 fullSlicedSpriteDimensions() const { return _fullSlicedSpriteDimensions; }
    engine::Vector2 currentDimensions() const { return _currentDimensions; }

    void Redraw();

    void Start() override;
    std::string Describe() const override;

  private:
    void MeasureSlicedSprite(engine::SlicedSprite& sprite);
    void DrawText(float fraction);
    void DrawBar(float fraction);
    void CheckCompletion(float fraction);
    bool EmptyRange() const { return !(_minValue < _maxValue); }

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 100;
    float _alpha = 1;
    bool _isProgressComplete = false;
    // The sliced sprite whose sizes were measured.
    engine::Handle<engine::SlicedSprite> _initializedSlicedSpriteDimensions;
    engine::Vector2 _emptySlicedSpriteDimensions;
    engine::Vector2 _fullSlicedSpriteDimensions;
    engine::Vector2 _currentDimensions;
};
