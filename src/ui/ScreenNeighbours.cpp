/*
 * Keeps one file-local slot per interface and passes each Current and SetCurrent call to the
 * matching slot, so code that asks for a neighbour depends on its interface alone.
 */
#include "ui/ScreenNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IScreenSegments> segmentsSlot("IScreenSegments");
InterfaceSlot<ISceneRefresh> refreshSlot("ISceneRefresh");
InterfaceSlot<ITutorialNavigation> tutorialSlot("ITutorialNavigation");
InterfaceSlot<IStoreItemDisplay> storeSlot("IStoreItemDisplay");
}  // namespace

// The result is a plain pointer and may be null. Callers ask again at each use and check it,
// because the implementer can go away between two calls.
IScreenSegments* IScreenSegments::Current() {
    return segmentsSlot.Get();
}
// The owner's watch goes in with the pointer, which is how a departed owner comes to read as
// absent.
void IScreenSegments::SetCurrent(IScreenSegments* segments, engine::LifetimeWatch owner) {
    segmentsSlot.Set(segments, std::move(owner));
}

ISceneRefresh* ISceneRefresh::Current() {
    return refreshSlot.Get();
}
void ISceneRefresh::SetCurrent(ISceneRefresh* refresh, engine::LifetimeWatch owner) {
    refreshSlot.Set(refresh, std::move(owner));
}

ITutorialNavigation* ITutorialNavigation::Current() {
    return tutorialSlot.Get();
}
void ITutorialNavigation::SetCurrent(ITutorialNavigation* tutorials, engine::LifetimeWatch owner) {
    tutorialSlot.Set(tutorials, std::move(owner));
}

IStoreItemDisplay* IStoreItemDisplay::Current() {
    return storeSlot.Get();
}
void IStoreItemDisplay::SetCurrent(IStoreItemDisplay* store, engine::LifetimeWatch owner) {
    storeSlot.Set(store, std::move(owner));
}
