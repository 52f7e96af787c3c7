/*
 * Keeps the one slot behind IResultEvents: SetCurrent fills it together with a watch on the
 * owner's lifetime, and Current reads it.
 */
#include "battle/ResultNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IResultEvents> eventsSlot("IResultEvents");
}  // namespace

IResultEvents* IResultEvents::Current() {
    return eventsSlot.Get();
}
void IResultEvents::SetCurrent(IResultEvents* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}
