/*
 * Holds the slot for the tutorials and the hook that loads the hero-squad popup, so that the
 * battle's controls can use both without knowing who provides them.
 */
#include "battle/ControlsNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IBattleTutorials> tutorialsSlot("IBattleTutorials");
HookSlot<Popup*(const std::string&, const std::string&, int)> heroSquadHook(
    "BattlePopups::SetHeroSquadPopupLoader");
}  // namespace

IBattleTutorials* IBattleTutorials::Current() {
    return tutorialsSlot.Get();
}
void IBattleTutorials::SetCurrent(IBattleTutorials* tutorials, engine::LifetimeWatch owner) {
    tutorialsSlot.Set(tutorials, std::move(owner));
}

void BattlePopups::SetHeroSquadPopupLoader(HeroSquadPopupLoader loader) {
    heroSquadHook.Set(std::move(loader));
}

Popup* BattlePopups::LoadHeroSquadPopup(const std::string& templateName, const std::string& opponentName,
                                        int challengeLevel) {
    const auto& loader = heroSquadHook.Get();
    // The caller gets null both when no loader is set and when the loader returns none, so one
    // check covers both.
    return loader ? loader(templateName, opponentName, challengeLevel) : nullptr;
}
