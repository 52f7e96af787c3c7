#pragma once
// What the items popup asks of the ad manager above its folder: a rewarded video for a placement.
// The ad manager fills the slot while it is started; while it is empty no video can be shown and
// the popup's ad crates stay closed.
#include <functional>
#include <string>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class RecordAdBoostResponse;

class IItemsAds : public Neighbour<IItemsAds, "IItemsAds"> {
  public:
    virtual ~IItemsAds() = default;
    // Plays a rewarded video; once it was watched and the server recorded it, onSuccess gets the
    // reply. With no video to show the ad manager tells the player and calls notAvailable (if any).
    // A video that was shown but ended without its reward (closed early, or nothing to record it
    // with) grants nothing and calls closedWithoutReward (if any), so a caller waiting on the
    // video can go on.
    virtual void StartRewardVideo(const std::string& clickContext, const std::string& placement,
                                  std::function<void(RecordAdBoostResponse&)> onSuccess,
                                  std::function<void()> beforeShowing, std::function<void()> notAvailable,
                                  std::function<void()> closedWithoutReward) = 0;
};
