/*
 * Counts down to an end time by reading the game clock afresh at each refresh, so frame timing
 * errors do not add up. Init stores the times and draws at once; Update then calls Refresh about
 * once a second until nothing remains, which also limits the callback to one call per countdown.
 */
#include "ui/TimeTicker.h"

#include <algorithm>

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/ScreenUtil.h"
#include "engine/Time.h"
#include "net/TimeManager.h"

using Quobbly::Utils::ScreenUtil;

namespace {

std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    // Without a clock the time is 0, so the whole end time counts as remaining.
    return clock ? clock->seconds() : 0;
}

engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void TimeTicker::Init(std::int64_t endTime, std::int64_t startTime, float criticalFraction,
                      std::function<void()> callback) {
    end_ = endTime;
    start_ = startTime;
    critical_ = criticalFraction;
    callback_ = std::move(callback);
    Refresh();
}

void TimeTicker::Refresh() {
    remaining_ = end_ - Now();
    if (TimeRemainingText)
        ScreenUtil::ShowCountdown(TimeRemainingText.get(), remaining_,
                                  Quobbly::Utils::LocalizationUtil::LocalizeUI("Ended"));
    // Without a start time there is no length to measure against, so only the text is updated.
    if (start_ <= 0) return;
    const double length = static_cast<double>(end_ - start_);
    // Elapsed share: start 100, end 200 and now 150 leave 50, giving 0.5. With a critical fraction
    // of 0.25 the colour changes from 175 on.
    const float progress = length != 0 ? static_cast<float>(((end_ - start_) - remaining_) / length) : 1.0f;
    if (TimeBarMask) {
        // Measured once, before the first resize; later the mask's own width is already scaled.
        if (maskWidth_ == 0) maskWidth_ = TimeBarMask->maskSize().x;
        TimeBarMask->SetMaskSize({std::clamp(progress, 0.0f, 1.0f) * maskWidth_, TimeBarMask->maskSize().y});
        TimeBarMask->Build();
    }
    const engine::Color colour = 1 - progress <= critical_ ? ColorCritical : ColorNormal;
    if (TimeBarFillSprite) TimeBarFillSprite->SetColor(WithAlpha(colour, TimeBarFillSprite->color().a));
    if (TimeRemainingText) TimeRemainingText->SetColor(WithAlpha(colour, TimeRemainingText->color().a));
}

void TimeTicker::Update() {
    if (remaining_ <= 0) return;
    accumulated_ += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (accumulated_ < 1.0f) return;
    accumulated_ = 0;
    Refresh();
    if (remaining_ <= 0 && callback_) {
        // The copy keeps the running function alive if it calls Init or SetCallback, which replace
        // callback_.
        const std::function<void()> callback = callback_;
        callback();
    }
}
