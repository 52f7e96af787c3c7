#include "records/IAdEligibility.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IAdSupport> adsSlot("IAdSupport");
InterfaceSlot<IVIPPassHolder> vipSlot("IVIPPassHolder");
}  // namespace

IAdSupport* IAdSupport::Current() {
    return adsSlot.Get();
}
void IAdSupport::SetCurrent(IAdSupport* ads) {
    adsSlot.Set(ads);
}
IVIPPassHolder* IVIPPassHolder::Current() {
    return vipSlot.Get();
}
void IVIPPassHolder::SetCurrent(IVIPPassHolder* items) {
    vipSlot.Set(items);
}

namespace AdEligibility {
bool PlatformSupportsAds() {
    const IAdSupport* ads = adsSlot.Get();
    return ads != nullptr && ads->PlatformSupportsAds();
}
bool HasVIPPass() {
    const IVIPPassHolder* items = vipSlot.Get();
    return items != nullptr && items->HasVIPPass();
}
}  // namespace AdEligibility
