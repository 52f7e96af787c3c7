/*
 * Holds one slot each for the arena standing and the challenge effects: SetCurrent stores an
 * implementation together with its owner's lifetime watch, and Current asks the slot for it.
 */
#include "state/CardNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IArenaStanding> arenaSlot("IArenaStanding");
InterfaceSlot<IChallengeEffects> challengeSlot("IChallengeEffects");
}  // namespace

IArenaStanding* IArenaStanding::Current() {
    return arenaSlot.Get();
}
void IArenaStanding::SetCurrent(IArenaStanding* arena, engine::LifetimeWatch owner) {
    arenaSlot.Set(arena, std::move(owner));
}

IChallengeEffects* IChallengeEffects::Current() {
    return challengeSlot.Get();
}
void IChallengeEffects::SetCurrent(IChallengeEffects* events, engine::LifetimeWatch owner) {
    challengeSlot.Set(events, std::move(owner));
}
