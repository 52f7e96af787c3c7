/*
 * Keeps the current effect catalogue in a file-local slot; callers such as AppendEffects test
 * Current for null before use.
 */
#include "records/IBattlegroundEffectCatalog.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IBattlegroundEffectCatalog> slot("IBattlegroundEffectCatalog");
}  // namespace

IBattlegroundEffectCatalog* IBattlegroundEffectCatalog::Current() {
    return slot.Get();
}
void IBattlegroundEffectCatalog::SetCurrent(IBattlegroundEffectCatalog* catalog) {
    slot.Set(catalog);
}
