/*
 * Show only queues an outcome; DispatchEvents later turns it into events, so callers get nothing
 * from inside Show itself. Setup calls go to a separate list from shows. Availability is one flag
 * for all placements, announced at Init and at each SetAvailable.
 */
#include "platform/RecordingRewardedVideo.h"

#include "engine/Log.h"

namespace platform {

MediationAdInfo RecordingRewardedVideo::Info() const {
    return MediationAdInfo{kRewardedVideoUnit, "local", "local video"};
}

void RecordingRewardedVideo::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    appKey_ = appKey;
    std::string units;
    for (const std::string& unit : adUnits) units += (units.empty() ? "" : ",") + unit;
    setupCalls_.push_back("Init " + units);
    initialized_ = true;
    Raise([](const Events& events) {
        if (events.initializationCompleted) events.initializationCompleted();
    });
    // Raised after the completion event, so subscribers hear of availability once initialization
    // is reported.
    RaiseAvailability(available_, Info());
}

void RecordingRewardedVideo::SetUserId(const std::string& userId) {
    setupCalls_.push_back("SetUserId " + userId);
}

void RecordingRewardedVideo::SetConsent(bool consent) {
    setupCalls_.push_back(std::string("SetConsent ") + (consent ? "true" : "false"));
}

void RecordingRewardedVideo::SetMetaData(const std::string& key, const std::string& value) {
    setupCalls_.push_back("SetMetaData " + key + "=" + value);
}

void RecordingRewardedVideo::SetSegment(const std::string& segmentName) {
    setupCalls_.push_back("SetSegment " + segmentName);
}

void RecordingRewardedVideo::SetPauseState(bool paused) {
    setupCalls_.push_back(std::string("SetPauseState ") + (paused ? "true" : "false"));
}

bool RecordingRewardedVideo::IsAvailable(const std::string&) const {
    return available_;
}

void RecordingRewardedVideo::SetAvailable(bool available) {
    available_ = available;
    RaiseAvailability(available, Info());
}

void RecordingRewardedVideo::Show(const std::string& placement) {
    calls_.push_back("Show " + placement);
    engine::Log::Info("Rewarded video: " + placement +
                      (!available_ ? " has no video to show" : rewarded_ ? " watched" : " closed early"));
    // The result is fixed at show time: a later SetAvailable or SetRewarded does not alter it.
    // With no video, rewarded is stored as false even when rewarded_ is true.
    pending_.push_back(Outcome{placement, available_, available_ && rewarded_});
}

void RecordingRewardedVideo::DispatchEvents() {
    std::vector<Outcome> due;
    // The swap empties pending_ before delivery, so a handler that calls Show does not grow the
    // list being walked; its video waits for the next DispatchEvents.
    due.swap(pending_);
    for (const Outcome& outcome : due) Deliver(outcome);
}

void RecordingRewardedVideo::Deliver(const Outcome& outcome) {
    const MediationAdInfo info = Info();
    if (!outcome.shown) {
        Raise([&info](const Events& events) {
            if (events.adShowFailed) events.adShowFailed(MediationError{kNoFillCode, "No ads to show"}, info);
        });
        return;
    }
    // Revenue, like the amount below, is read at delivery, so a change made after Show still
    // counts.
    const MediationImpression impression{kRewardedVideoUnit, revenue_};
    Raise([&impression](const Events& events) {
        if (events.impressionDataReady) events.impressionDataReady(impression);
    });
    if (outcome.rewarded) {
        const auto amount = amounts_.find(outcome.placement);
        // With an amount of 5 set for the placement the reward is 5, otherwise 1; find adds no
        // entry for an unknown placement.
        const MediationPlacement reward{outcome.placement, "Reward",
                                        amount == amounts_.end() ? 1 : amount->second};
        Raise([&reward, &info](const Events& events) {
            if (events.adRewarded) events.adRewarded(reward, info);
        });
    }
    // Raised last, and also for a video closed early, which skips only the reward.
    Raise([&info](const Events& events) {
        if (events.adClosed) events.adClosed(info);
    });
}

}  // namespace platform
