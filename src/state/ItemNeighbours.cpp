/*
 * Keeps one file-local slot per interface: SetCurrent fills it with an implementation and its
 * owner's lifetime watch, and Current reads it back, so callers need not know the implementing
 * class.
 */
#include "state/ItemNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IItemPopups> popupsSlot("IItemPopups");
InterfaceSlot<ITutorialProgress> tutorialSlot("ITutorialProgress");
}  // namespace

IItemPopups* IItemPopups::Current() {
    return popupsSlot.Get();
}

void IItemPopups::SetCurrent(IItemPopups* popups, engine::LifetimeWatch owner) {
    popupsSlot.Set(popups, std::move(owner));
}

ITutorialProgress* ITutorialProgress::Current() {
    return tutorialSlot.Get();
}

void ITutorialProgress::SetCurrent(ITutorialProgress* tutorials, engine::LifetimeWatch owner) {
    tutorialSlot.Set(tutorials, std::move(owner));
}
