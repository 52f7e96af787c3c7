#include "records/IOfferStyleCatalog.h"

namespace {
IOfferStyleCatalog*& Registered() {
    static IOfferStyleCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IOfferStyleCatalog* IOfferStyleCatalog::Current() {
    return Registered();
}
void IOfferStyleCatalog::SetCurrent(IOfferStyleCatalog* catalog) {
    Registered() = catalog;
}
