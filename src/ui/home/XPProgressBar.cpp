/*
 * Maps total XP onto a bar that covers one level at a time, with the level text doubling as the
 * stored level. Level sets the range and the text, and XP subtracts the base of the level it reads
 * back, so Level has to run first.
 */
#include "ui/home/XPProgressBar.h"

#include <charconv>
#include <string>

#include "core/Managers.h"
#include "core/WaitForTween.h"
#include "engine/GameObject.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "state/PlayerManager.h"

int XPProgressBar::BaseXP(int level) {
    const PlayerManager* player = Managers::Player();
    return player ? player->LevelBaseXP(level) : 0;
}

int XPProgressBar::Level() const {
    if (!LevelText) return 0;
    const std::string& text = LevelText->text();
    int level = 0;
    // Text that does not start with a number leaves level at 0.
    std::from_chars(text.data(), text.data() + text.size(), level);
    return level;
}

void XPProgressBar::Level(int level) {
    if (LevelText) LevelText->SetText(std::to_string(level));
    if (!Progress) return;
    const PlayerManager* player = Managers::Player();
    // A level running from 100 to 250 XP gives a span of 150, and XP(130) then puts the bar at 30.
    const int span = player ? player->LevelMaxXP(level) - player->LevelBaseXP(level) : 0;
    Progress->MinValue(0);
    Progress->MaxValue(static_cast<float>(span));
    if (Progress->progressText)
        Progress->progressText->gameObject().SetActive(Progress->MinValue() < Progress->MaxValue());
}

void XPProgressBar::XP(int xp) {
    if (Progress) Progress->Value(static_cast<float>(xp - BaseXP(Level())));
}

engine::Routine XPProgressBar::ValueTo(int level, int xp) {
    // Counted here, so a bar without a level text still ends.
    int shown = Level();
    // From level 3 to 5 this runs twice; a target at or below the shown level skips it. Progress
    // is tested again after the waits, as the handle may have emptied meanwhile.
    while (Progress && shown < level) {
        co_yield Progress->ValueTo(Progress->MaxValue(), 1, 0.1f);
        auto pulse = engine::TweenChain::Create();
        engine::Transform& shape = transform();
        pulse->Append(engine::TweenTo::LocalScale(shape, {1.1f, 1.1f, 1}, 0.2, engine::Ease::OutQuad))
            .Append(engine::TweenTo::LocalScale(shape, {1, 1, 1}, 0.2, engine::Ease::InOutQuad));
        pulse->SetTarget(gameObject());
        co_yield WaitForTween(pulse);
        Level(++shown);
        if (Progress) Progress->Percent(0);
    }
    if (!Progress) co_return;
    co_yield Progress->ValueTo(static_cast<float>(xp - BaseXP(level)), 1, 0.1f);
}
