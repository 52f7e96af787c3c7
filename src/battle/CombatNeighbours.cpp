/*
 * Gives each of the five neighbour interfaces one slot private to this file, which its SetCurrent
 * fills and its Current reads. The battle thus reaches these managers through the interfaces
 * alone, without including their classes.
 */
#include "battle/CombatNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// Each slot is given the same name as its interface's Neighbour base; keep the two alike when
// renaming.
InterfaceSlot<ICombatTutorial> tutorialSlot("ICombatTutorial");
InterfaceSlot<ICombatMissions> missionsSlot("ICombatMissions");
InterfaceSlot<ICombatQuests> questsSlot("ICombatQuests");
InterfaceSlot<IHeroSquadEvents> squadEventsSlot("IHeroSquadEvents");
InterfaceSlot<IHeroSquadUnlock> squadUnlockSlot("IHeroSquadUnlock");
}  // namespace

ICombatTutorial* ICombatTutorial::Current() {
    return tutorialSlot.Get();
}
// The owner's lifetime watch is handed to the slot together with the pointer, here and in the four
// setters below.
void ICombatTutorial::SetCurrent(ICombatTutorial* tutorial, engine::LifetimeWatch owner) {
    tutorialSlot.Set(tutorial, std::move(owner));
}

ICombatMissions* ICombatMissions::Current() {
    return missionsSlot.Get();
}
void ICombatMissions::SetCurrent(ICombatMissions* missions, engine::LifetimeWatch owner) {
    missionsSlot.Set(missions, std::move(owner));
}

ICombatQuests* ICombatQuests::Current() {
    return questsSlot.Get();
}
void ICombatQuests::SetCurrent(ICombatQuests* quests, engine::LifetimeWatch owner) {
    questsSlot.Set(quests, std::move(owner));
}

IHeroSquadEvents* IHeroSquadEvents::Current() {
    return squadEventsSlot.Get();
}
void IHeroSquadEvents::SetCurrent(IHeroSquadEvents* events, engine::LifetimeWatch owner) {
    squadEventsSlot.Set(events, std::move(owner));
}

IHeroSquadUnlock* IHeroSquadUnlock::Current() {
    return squadUnlockSlot.Get();
}
void IHeroSquadUnlock::SetCurrent(IHeroSquadUnlock* heroes, engine::LifetimeWatch owner) {
    squadUnlockSlot.Set(heroes, std::move(owner));
}
