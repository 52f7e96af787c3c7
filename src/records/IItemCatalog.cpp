#include "records/IItemCatalog.h"

namespace {
IItemCatalog*& Registered() {
    static IItemCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IItemCatalog* IItemCatalog::Current() {
    return Registered();
}
void IItemCatalog::SetCurrent(IItemCatalog* catalog) {
    Registered() = catalog;
}
