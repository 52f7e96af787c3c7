#include "records/IGuildIconCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IGuildIconCatalog> slot("IGuildIconCatalog");
}  // namespace

IGuildIconCatalog* IGuildIconCatalog::Current() {
    return slot.Get();
}
void IGuildIconCatalog::SetCurrent(IGuildIconCatalog* catalog) {
    slot.Set(catalog);
}
