/*
 * Keeps the process's one rewarded-video service and the list of its subscribers in two
 * function-local statics, each built on first use. The two are independent, so replacing the
 * service leaves every subscription in place and events reach the same owners whichever service is
 * current.
 */
#include "platform/RewardedVideo.h"

#include <utility>

#include "platform/RecordingRewardedVideo.h"
#include "platform/ServiceSubscribers.h"

namespace platform {
namespace {

std::unique_ptr<RewardedVideo>& Held() {
    static std::unique_ptr<RewardedVideo> video = std::make_unique<RecordingRewardedVideo>();
    return video;
}

ServiceSubscribers<RewardedVideo::Events>& Subscribers() {
    static ServiceSubscribers<RewardedVideo::Events> subscribers;
    return subscribers;
}

}  // namespace

std::string MediationAdInfo::ToString() const {
    return "adUnit: " + adUnit + ", adNetwork: " + adNetwork + ", instanceName: " + instanceName;
}

RewardedVideo& RewardedVideo::Current() {
    return *Held();
}

void RewardedVideo::SetCurrent(std::unique_ptr<RewardedVideo> video) {
    // A null argument becomes a fresh recording service, so Held() is not left empty and Current()
    // can dereference it without a check. The previous service is destroyed here, which ends
    // references taken from Current() earlier.
    Held() = video ? std::move(video) : std::make_unique<RecordingRewardedVideo>();
    // Raised after the swap, so a handler that asks for Current() already gets the new service.
    RaiseAvailability(Held()->IsAvailable(""), MediationAdInfo{kRewardedVideoUnit, "local", "local"});
}

void RewardedVideo::Subscribe(const void* owner, Events events) {
    Subscribers().Subscribe(owner, std::move(events));
}

void RewardedVideo::Unsubscribe(const void* owner) {
    Subscribers().Unsubscribe(owner);
}

bool RewardedVideo::IsSubscribed(const void* owner) {
    return Subscribers().Contains(owner);
}

void RewardedVideo::Raise(const std::function<void(const Events&)>& each) {
    Subscribers().Raise(each);
}

void RewardedVideo::RaiseAvailability(bool available, const MediationAdInfo& info) {
    Raise([available, &info](const Events& events) {
        // An owner may leave handlers unset; calling an empty std::function would throw.
        if (available && events.adAvailable) events.adAvailable(info);
        if (!available && events.adUnavailable) events.adUnavailable();
    });
}

}  // namespace platform
