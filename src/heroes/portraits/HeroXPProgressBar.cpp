/*
 * Shows a hero's level and the tokens gathered in it, and animates a gain over several levels.
 * Level sets the bar's range, XP sets its value, and both then rewrite the "value/max" text. That
 * text label has one writer at a time: Init takes it from the bar, and ValueTo lends it back for
 * the length of the animation.
 */
#include "heroes/portraits/HeroXPProgressBar.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "state/CardManager.h"

int HeroXPProgressBar::LevelMaxXP(int level) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->CommanderLevelMaxXP(level) : 0;
}

void HeroXPProgressBar::Init(int level, int tokens, int maxLevel) {
    if (Progress) {
        _progressText = Progress->progressText;
        Progress->progressText = {};
    }
    // Comes before Level, which compares against it to decide whether the bar gets a new range.
    MaxLevel = maxLevel;
    Level(level);
    XP(tokens);
}

// At the highest level or above, the bar keeps the range it had.
void HeroXPProgressBar::Level(int level) {
    _level = level;
    if (LevelText) LevelText->SetText(std::to_string(level));
    if (Progress && level < MaxLevel) {
        Progress->MinValue(0);
        Progress->MaxValue(static_cast<float>(LevelMaxXP(level)));
    }
    WriteProgress();
}

void HeroXPProgressBar::XP(int tokens) {
    if (Progress) Progress->Value(static_cast<float>(tokens));
    WriteProgress();
}

void HeroXPProgressBar::WriteProgress() {
    if (!_progressText || !Progress) return;
    _progressText->SetText(std::to_string(static_cast<int>(Progress->Value())) + "/" +
                           std::to_string(static_cast<int>(Progress->MaxValue())));
}

// Going from level 3 to 5 runs the loop twice, each pass ending in a pulse and one level more, and
// then moves the bar to newTokens. Without a bar the routine ends at once and the level stays as
// it was.
engine::Routine HeroXPProgressBar::ValueTo(int newLevel, int newTokens) {
    if (!Progress) co_return;
    // The bar writes its own text while it moves.
    Progress->progressText = _progressText;
    const float fillTarget = _level >= MaxLevel ? static_cast<float>(newTokens) : Progress->MaxValue();
    // Never past the highest level, whatever the caller asks.
    newLevel = std::min(newLevel, MaxLevel);
    while (_level < newLevel) {
        engine::Routine fill = Progress->ValueTo(fillTarget, 1, 0.1f);
        co_yield std::move(fill);
        engine::Transform& scaled = Progress->transform();
        // Tweens start paused: each half of the pulse is played, and waited for until it ends.
        std::shared_ptr<engine::Tween> grow =
            engine::TweenTo::LocalScale(scaled, {1.1f, 1.1f, 1}, kPulseSeconds, engine::Ease::OutQuad);
        grow->SetTarget(Progress->gameObject()).Play();
        std::function<bool()> grown = [grow] { return grow->state() != engine::TweenState::Running; };
        co_yield engine::WaitUntil(grown);
        std::shared_ptr<engine::Tween> shrink =
            engine::TweenTo::LocalScale(scaled, {1, 1, 1}, kPulseSeconds, engine::Ease::InOutQuad);
        shrink->SetTarget(Progress->gameObject()).Play();
        std::function<bool()> shrunk = [shrink] { return shrink->state() != engine::TweenState::Running; };
        co_yield engine::WaitUntil(shrunk);
        // The new level's range and number are set first, then the bar is emptied to start that
        // level.
        Level(std::min(_level + 1, MaxLevel));
        Progress->Percent(0);
    }
    // Done after the loop because Level writes the numeric text, which would replace the localized
    // one. There are no further tokens to count, so the last fill is skipped.
    if (newLevel >= MaxLevel) {
        Progress->MinValue(0);
        Progress->MaxValue(0);
        if (_progressText) _progressText->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI(kMaxedText));
    } else {
        engine::Routine fill = Progress->ValueTo(static_cast<float>(newTokens), 1, 0.1f);
        co_yield std::move(fill);
    }
    // Taken back only after the last fill, so that later calls of Level and XP write the text
    // alone.
    Progress->progressText = {};
}
