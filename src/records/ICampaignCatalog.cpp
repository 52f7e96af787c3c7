/*
 * Keeps the current campaign source in a file-local slot that SetCurrent fills and Current reads.
 */
#include "records/ICampaignCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<ICampaignCatalog> slot("ICampaignCatalog");
}  // namespace

ICampaignCatalog* ICampaignCatalog::Current() {
    return slot.Get();
}
void ICampaignCatalog::SetCurrent(ICampaignCatalog* catalog) {
    slot.Set(catalog);
}
