#pragma once
// What the configuration's ad offers ask of the ad and item managers: whether this build shows
// ads, and whether the player holds a running VIP pass. The ad manager and the item manager each
// implement their half and register it when they start; records never include those folders.
#include "core/InterfaceSlots.h"

class IAdSupport : public Neighbour<IAdSupport, "IAdSupport"> {
  public:
    virtual ~IAdSupport() = default;
    // True unless the build runs as a desktop build.
    virtual bool PlatformSupportsAds() const = 0;
};

class IVIPPassHolder : public Neighbour<IVIPPassHolder, "IVIPPassHolder"> {
  public:
    virtual ~IVIPPassHolder() = default;
    // The player holds the VIP pass item (212) with a quantity above 0 and it has not decayed.
    virtual bool HasVIPPass() const = 0;
};

namespace AdEligibility {
// False while no ad manager is registered.
bool PlatformSupportsAds();
// False while no item manager is registered.
bool HasVIPPass();
}  // namespace AdEligibility
