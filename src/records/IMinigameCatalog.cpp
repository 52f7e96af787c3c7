#include "records/IMinigameCatalog.h"

namespace {
IMinigameCatalog*& Registered() {
    static IMinigameCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IMinigameCatalog* IMinigameCatalog::Current() {
    return Registered();
}
void IMinigameCatalog::SetCurrent(IMinigameCatalog* catalog) {
    Registered() = catalog;
}
