/*
 * Connects the auto-battle rows with the managers they question, through one slot for each
 * interface. A manager enters itself with SetCurrent, passing a lifetime watch of its owner, and
 * the rows reach it through Current(). The slots hand out plain pointers and may be empty, so a
 * caller should ask again each time and test for null.
 */
#include "battle/AutoBattleNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The slots are private to this file: Current and SetCurrent are the only way to them.
InterfaceSlot<IAutoBattleMissions> missionsSlot("IAutoBattleMissions");
InterfaceSlot<IAutoBattleArena> arenaSlot("IAutoBattleArena");
InterfaceSlot<IAutoBattleChallenges> challengesSlot("IAutoBattleChallenges");
InterfaceSlot<IAutoBattleEvents> eventsSlot("IAutoBattleEvents");
}  // namespace

IAutoBattleMissions* IAutoBattleMissions::Current() {
    return missionsSlot.Get();
}
void IAutoBattleMissions::SetCurrent(IAutoBattleMissions* missions, engine::LifetimeWatch owner) {
    missionsSlot.Set(missions, std::move(owner));
}

IAutoBattleArena* IAutoBattleArena::Current() {
    return arenaSlot.Get();
}
void IAutoBattleArena::SetCurrent(IAutoBattleArena* arena, engine::LifetimeWatch owner) {
    arenaSlot.Set(arena, std::move(owner));
}

IAutoBattleChallenges* IAutoBattleChallenges::Current() {
    return challengesSlot.Get();
}
void IAutoBattleChallenges::SetCurrent(IAutoBattleChallenges* challenges, engine::LifetimeWatch owner) {
    challengesSlot.Set(challenges, std::move(owner));
}

IAutoBattleEvents* IAutoBattleEvents::Current() {
    return eventsSlot.Get();
}
void IAutoBattleEvents::SetCurrent(IAutoBattleEvents* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}
