/*
 * Answers both questions through whichever manager is registered at the time of the call, reading
 * a missing one as false.
 */
#include "records/IAdEligibility.h"

namespace AdEligibility {
bool PlatformSupportsAds() {
    const IAdSupport* ads = IAdSupport::Current();
    return ads != nullptr && ads->PlatformSupportsAds();
}
bool HasVIPPass() {
    const IVIPPassHolder* items = IVIPPassHolder::Current();
    return items != nullptr && items->HasVIPPass();
}
}  // namespace AdEligibility
