/*
 * Keeps the current inventory in a file-local slot, separate from the one for item definitions.
 */
#include "records/IItemInventory.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IItemInventory> slot("IItemInventory");
}  // namespace

IItemInventory* IItemInventory::Current() {
    return slot.Get();
}
void IItemInventory::SetCurrent(IItemInventory* inventory) {
    slot.Set(inventory);
}
