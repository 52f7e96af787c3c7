/*
 * Holds the one registered popup implementation, tied to its owner's lifetime, and hands it out
 * through Current.
 */
#include "state/ComboNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IComboPopups> slot("IComboPopups");
}  // namespace

IComboPopups* IComboPopups::Current() {
    return slot.Get();
}

void IComboPopups::SetCurrent(IComboPopups* popups, engine::LifetimeWatch owner) {
    slot.Set(popups, std::move(owner));
}
