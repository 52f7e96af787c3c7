/*
 * Passes the current offer in and out of one file-local slot, together with its owner's lifetime
 * watch.
 */
#include "campaign/IMinigameOffer.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IMinigameOffer> offerSlot("IMinigameOffer");
}  // namespace

IMinigameOffer* IMinigameOffer::Current() {
    return offerSlot.Get();
}

void IMinigameOffer::SetCurrent(IMinigameOffer* offer, engine::LifetimeWatch owner) {
    offerSlot.Set(offer, std::move(owner));
}
