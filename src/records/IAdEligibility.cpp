#include "records/IAdEligibility.h"

namespace {
IAdSupport*& RegisteredAds() {
    static IAdSupport* ads = nullptr;
    return ads;
}
IVIPPassHolder*& RegisteredItems() {
    static IVIPPassHolder* items = nullptr;
    return items;
}
}  // namespace

IAdSupport* IAdSupport::Current() {
    return RegisteredAds();
}
void IAdSupport::SetCurrent(IAdSupport* ads) {
    RegisteredAds() = ads;
}
IVIPPassHolder* IVIPPassHolder::Current() {
    return RegisteredItems();
}
void IVIPPassHolder::SetCurrent(IVIPPassHolder* items) {
    RegisteredItems() = items;
}

namespace AdEligibility {
bool PlatformSupportsAds() {
    const IAdSupport* ads = RegisteredAds();
    return ads != nullptr && ads->PlatformSupportsAds();
}
bool HasVIPPass() {
    const IVIPPassHolder* items = RegisteredItems();
    return items != nullptr && items->HasVIPPass();
}
}  // namespace AdEligibility
