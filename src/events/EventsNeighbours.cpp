/*
 * Holds the single slot behind IEventsGameUpdate, which SetCurrent fills together with its owner's
 * lifetime watch and Current reads.
 */
#include "events/EventsNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IEventsGameUpdate> updateSlot("IEventsGameUpdate");
}  // namespace

IEventsGameUpdate* IEventsGameUpdate::Current() {
    return updateSlot.Get();
}
void IEventsGameUpdate::SetCurrent(IEventsGameUpdate* update, engine::LifetimeWatch owner) {
    updateSlot.Set(update, std::move(owner));
}
