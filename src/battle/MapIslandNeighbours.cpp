/*
 * Keeps the registered mission source in one slot, filled through SetCurrent and read by the
 * islands through Current.
 */
#include "battle/MapIslandNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IMapIslandMissions> missionsSlot("IMapIslandMissions");
}  // namespace

IMapIslandMissions* IMapIslandMissions::Current() { return missionsSlot.Get(); }
void IMapIslandMissions::SetCurrent(IMapIslandMissions* missions, engine::LifetimeWatch owner) {
    missionsSlot.Set(missions, std::move(owner));
}
