/*
 * Loads the hero squad popup for the battle code through a loader set from outside. The loader has
 * to be set first; before that each request is answered with null.
 */
#include "battle/ControlsNeighbours.h"
#include "core/InterfaceSlots.h"

namespace {
HookSlot<Popup*(const std::string&, const std::string&, int)> heroSquadHook(
    "BattlePopups::SetHeroSquadPopupLoader");
}  // namespace
void BattlePopups::SetHeroSquadPopupLoader(HeroSquadPopupLoader loader) {
    heroSquadHook.Set(std::move(loader));
}

Popup* BattlePopups::LoadHeroSquadPopup(const std::string& templateName, const std::string& opponentName,
                                        int challengeLevel) {
    const auto& loader = heroSquadHook.Get();
    return loader ? loader(templateName, opponentName, challengeLevel) : nullptr;
}
