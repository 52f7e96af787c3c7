#include "records/IComboCatalog.h"

namespace {
IComboCatalog*& Registered() {
    static IComboCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IComboCatalog* IComboCatalog::Current() {
    return Registered();
}
void IComboCatalog::SetCurrent(IComboCatalog* catalog) {
    Registered() = catalog;
}
