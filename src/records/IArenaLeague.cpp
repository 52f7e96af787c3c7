/*
 * Keeps the current arena league in a file-local slot, set together with its owner's lifetime
 * watch.
 */
#include "records/IArenaLeague.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IArenaLeague> slot("IArenaLeague");
}  // namespace

IArenaLeague* IArenaLeague::Current() {
    return slot.Get();
}
void IArenaLeague::SetCurrent(IArenaLeague* league, engine::LifetimeWatch owner) {
    slot.Set(league, std::move(owner));
}
