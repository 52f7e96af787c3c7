/*
 * Keeps the current combo source in a file-local slot that SetCurrent fills and Current reads.
 */
#include "records/IComboCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IComboCatalog> slot("IComboCatalog");
}  // namespace

IComboCatalog* IComboCatalog::Current() {
    return slot.Get();
}
void IComboCatalog::SetCurrent(IComboCatalog* catalog) {
    slot.Set(catalog);
}
