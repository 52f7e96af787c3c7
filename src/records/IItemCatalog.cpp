/*
 * Keeps the current item definitions source in a file-local slot, written by SetCurrent and read
 * by Current.
 */
#include "records/IItemCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IItemCatalog> slot("IItemCatalog");
}  // namespace

IItemCatalog* IItemCatalog::Current() {
    return slot.Get();
}
void IItemCatalog::SetCurrent(IItemCatalog* catalog) {
    slot.Set(catalog);
}
