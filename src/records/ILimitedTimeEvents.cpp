/*
 * Keeps the current events source in a file-local slot that SetCurrent fills and Current reads.
 */
#include "records/ILimitedTimeEvents.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<ILimitedTimeEvents> slot("ILimitedTimeEvents");
}  // namespace

ILimitedTimeEvents* ILimitedTimeEvents::Current() {
    return slot.Get();
}
void ILimitedTimeEvents::SetCurrent(ILimitedTimeEvents* events) {
    slot.Set(events);
}
