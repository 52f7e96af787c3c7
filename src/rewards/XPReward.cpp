/*
 * Turns an XP gain into start and end values for a progress display: init shows the start, and
 * AnimateRoutine runs to the end.
 */
#include "rewards/XPReward.h"

#include <algorithm>
#include <string>

void XPReward::init(int XP, std::shared_ptr<const ServiceUserData> userData) {
    _xp = XP;
    _userData = std::move(userData);
    const int level = _userData ? _userData->Level : 1;
    const int total = _userData ? _userData->XP : 0;
    const int baseXP = _userData ? _userData->BaseXP : 0;
    _newLevel = level;
    _newXP = total;
    // With total 500, base 450 and gain 80, 50 is below 80, so the start is one level lower.
    _oldLevel = total - baseXP >= XP ? level : std::max(1, level - 1);
    _oldXP = std::max(0, total - XP);
    if (Text) Text->SetText("+" + std::to_string(XP));
    if (Progress) {
        Progress->Level(_oldLevel);
        Progress->XP(_oldXP);
    }
}

engine::Routine XPReward::AnimateRoutine() {
    if (!Progress) co_return;
    co_yield Progress->ValueTo(_newLevel, _newXP);
}
