/*
 * Keeps the current ladder in a file-local slot that SetCurrent fills and Current reads.
 */
#include "records/IArenaRanks.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IArenaRanks> slot("IArenaRanks");
}  // namespace

IArenaRanks* IArenaRanks::Current() {
    return slot.Get();
}
void IArenaRanks::SetCurrent(IArenaRanks* ranks) {
    slot.Set(ranks);
}
