/*
 * Keeps the current card content source in a file-local slot; AppendSkillCards adds nothing while
 * it is empty.
 */
#include "records/ICardContentCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<ICardContentCatalog> slot("ICardContentCatalog");
}  // namespace

ICardContentCatalog* ICardContentCatalog::Current() {
    return slot.Get();
}
void ICardContentCatalog::SetCurrent(ICardContentCatalog* catalog) {
    slot.Set(catalog);
}
