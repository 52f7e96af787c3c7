#include "records/IStoreCatalog.h"

namespace {
IStoreCatalog*& Registered() {
    static IStoreCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IStoreCatalog* IStoreCatalog::Current() {
    return Registered();
}
void IStoreCatalog::SetCurrent(IStoreCatalog* catalog) {
    Registered() = catalog;
}
