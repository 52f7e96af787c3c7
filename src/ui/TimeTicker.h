#pragma once
// A countdown to an end time of the game clock, with an optional bar that shrinks from the start
// time to the end and turns critical in its last fraction. It refreshes once a second (unscaled
// time) and calls back when the time is up; an end already past when it starts never calls back.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiMask.h"

class TimeTicker : public engine::Component {
  public:
    engine::Handle<engine::Label> TimeRemainingText;
    engine::Handle<engine::SlicedSprite> TimeBarFillSprite;
    engine::Handle<engine::UiMask> TimeBarMask;
    engine::Color ColorNormal{1, 0.92156863f, 0.015686275f, 1};
    engine::Color ColorCritical{1, 0, 0, 1};

    void Init(std::int64_t endTime, std::int64_t startTime, float criticalFraction,
              std::function<void()> callback);
    void SetCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    bool IsEnded() const { return remaining_ <= 0; }
    std::int64_t remaining() const { return remaining_; }
    void Refresh();

    void Update() override;

  private:
    std::int64_t start_ = 0;
    std::int64_t end_ = 0;
    std::int64_t remaining_ = 0;
    float critical_ = 0;
    float accumulated_ = 0;
    float maskWidth_ = 0;
    std::function<void()> callback_;
};
