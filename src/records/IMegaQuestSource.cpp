/*
 * Keeps the current mega quest source in a file-local slot, written by SetCurrent and read by
 * Current.
 */
#include "records/IMegaQuestSource.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IMegaQuestSource> slot("IMegaQuestSource");
}  // namespace

IMegaQuestSource* IMegaQuestSource::Current() {
    return slot.Get();
}
void IMegaQuestSource::SetCurrent(IMegaQuestSource* source) {
    slot.Set(source);
}
