/*
 * Keeps the registered catalogue in one file-local slot, so SetCurrent's last pointer is what
 * Current reads.
 */
#include "records/IOfferStyleCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IOfferStyleCatalog> slot("IOfferStyleCatalog");
}  // namespace

IOfferStyleCatalog* IOfferStyleCatalog::Current() {
    return slot.Get();
}
void IOfferStyleCatalog::SetCurrent(IOfferStyleCatalog* catalog) {
    slot.Set(catalog);
}
