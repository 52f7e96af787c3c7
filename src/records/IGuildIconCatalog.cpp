#include "records/IGuildIconCatalog.h"

namespace {
IGuildIconCatalog*& Registered() {
    static IGuildIconCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IGuildIconCatalog* IGuildIconCatalog::Current() {
    return Registered();
}
void IGuildIconCatalog::SetCurrent(IGuildIconCatalog* catalog) {
    Registered() = catalog;
}
