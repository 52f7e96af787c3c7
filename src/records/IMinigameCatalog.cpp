/*
 * Keeps the current minigame source in a file-local slot that SetCurrent fills and Current reads.
 */
#include "records/IMinigameCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IMinigameCatalog> slot("IMinigameCatalog");
}  // namespace

IMinigameCatalog* IMinigameCatalog::Current() {
    return slot.Get();
}
void IMinigameCatalog::SetCurrent(IMinigameCatalog* catalog) {
    slot.Set(catalog);
}
