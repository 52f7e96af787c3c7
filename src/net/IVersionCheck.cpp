/*
 * Holds the registered version check in one file-local slot, set together with its owner's
 * lifetime watch.
 */
#include "net/IVersionCheck.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IVersionCheck> slot("IVersionCheck");
}  // namespace

IVersionCheck* IVersionCheck::Current() {
    return slot.Get();
}

void IVersionCheck::SetCurrent(IVersionCheck* check, engine::LifetimeWatch owner) {
    slot.Set(check, std::move(owner));
}
