#include "records/ICampaignCatalog.h"

namespace {
ICampaignCatalog*& Registered() {
    static ICampaignCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

ICampaignCatalog* ICampaignCatalog::Current() {
    return Registered();
}
void ICampaignCatalog::SetCurrent(ICampaignCatalog* catalog) {
    Registered() = catalog;
}
