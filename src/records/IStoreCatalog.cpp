/*
 * Holds the registered store catalogue in a file-local slot shared by both static accessors.
 */
#include "records/IStoreCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IStoreCatalog> slot("IStoreCatalog");
}  // namespace

IStoreCatalog* IStoreCatalog::Current() {
    return slot.Get();
}
void IStoreCatalog::SetCurrent(IStoreCatalog* catalog) {
    slot.Set(catalog);
}
