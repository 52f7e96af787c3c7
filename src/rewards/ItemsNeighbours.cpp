/*
 * Keeps the current ad manager in one file-local slot, read and filled through the static
 * accessors.
 */
#include "rewards/ItemsNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IItemsAds> adsSlot("IItemsAds");
}  // namespace

IItemsAds* IItemsAds::Current() {
    return adsSlot.Get();
}

void IItemsAds::SetCurrent(IItemsAds* ads, engine::LifetimeWatch owner) {
    adsSlot.Set(ads, std::move(owner));
}
