/*
 * Keeps the registered popup implementation in one file-local slot, together with its owner's
 * lifetime watch.
 */
#include "state/IDeckPopups.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IDeckPopups> slot("IDeckPopups");
}  // namespace

IDeckPopups* IDeckPopups::Current() {
    return slot.Get();
}

void IDeckPopups::SetCurrent(IDeckPopups* popups, engine::LifetimeWatch owner) {
    slot.Set(popups, std::move(owner));
}
