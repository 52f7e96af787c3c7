/*
 * Holds the mission and event neighbours in two separate slots, so either can be registered
 * without the other.
 */
#include "battle/MultiAutoBattleNeighbours.h"

#include <utility>

#include "core/InterfaceSlots.h"

namespace {
// The unnamed namespace keeps this name local, so it does not clash with the missionsSlot behind
// IMapIslandMissions.
InterfaceSlot<IMultiAutoBattleMissions> missionsSlot("IMultiAutoBattleMissions");
InterfaceSlot<IMultiAutoBattleEvents> eventsSlot("IMultiAutoBattleEvents");
}  // namespace

IMultiAutoBattleMissions* IMultiAutoBattleMissions::Current() {
    return missionsSlot.Get();
}
void IMultiAutoBattleMissions::SetCurrent(IMultiAutoBattleMissions* missions, engine::LifetimeWatch owner) {
    missionsSlot.Set(missions, std::move(owner));
}

IMultiAutoBattleEvents* IMultiAutoBattleEvents::Current() {
    return eventsSlot.Get();
}
void IMultiAutoBattleEvents::SetCurrent(IMultiAutoBattleEvents* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}
