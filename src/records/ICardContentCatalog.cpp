#include "records/ICardContentCatalog.h"

namespace {
ICardContentCatalog*& Registered() {
    static ICardContentCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

ICardContentCatalog* ICardContentCatalog::Current() {
    return Registered();
}
void ICardContentCatalog::SetCurrent(ICardContentCatalog* catalog) {
    Registered() = catalog;
}
