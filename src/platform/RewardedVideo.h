#pragma once
// The rewarded-video mediation service: initialised with an app key and its ad units, told the
// user id, the consent, metadata, a user segment and the pause state, it reports through its
// events whether a video is available, each impression with its revenue, the reward of a watched
// video (the placement's name and amount), a failure to show and the video's close. The process
// has one current service; on this machine it is a RecordingRewardedVideo. Subscribers stay
// subscribed when the current service is replaced.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct MediationAdInfo {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;

    std::string ToString() const;
};

struct MediationImpression {
    std::string adUnit;
    // Absent when the network did not report one.
    std::optional<double> revenue;
};

struct MediationPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

struct MediationError {
    int code = 0;
    std::string description;
};

class RewardedVideo {
  public:
    struct Events {
        std::function<void()> initializationCompleted;
        std::function<void(const MediationImpression&)> impressionDataReady;
        std::function<void(const MediationAdInfo&)> adAvailable;
        std::function<void()> adUnavailable;
        std::function<void(const MediationPlacement&, const MediationAdInfo&)> adRewarded;
        std::function<void(const MediationError&, const MediationAdInfo&)> adShowFailed;
        // After every shown video, rewarded or not.
        std::function<void(const MediationAdInfo&)> adClosed;
    };

    static constexpr const char* kRewardedVideoUnit = "REWARDED_VIDEO";
    static constexpr const char* kOfferwallUnit = "OFFERWALL";

    virtual ~RewardedVideo() = default;

    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetSegment(const std::string& segmentName) = 0;
    virtual void SetPauseState(bool paused) = 0;
    virtual bool IsAvailable(const std::string& placement) const = 0;
    // The outcome arrives through the events, raised from DispatchEvents.
    virtual void Show(const std::string& placement) = 0;
    // Raises the events the service has queued; the game calls it once per frame on the main
    // thread, as the services hand their callbacks over.
    virtual void DispatchEvents() {}

    static RewardedVideo& Current();
    // Replaces the current service and announces its availability; null restores a fresh
    // RecordingRewardedVideo.
    static void SetCurrent(std::unique_ptr<RewardedVideo> video);

    // One set of events per owner; a second subscription of the owner replaces its first.
    static void Subscribe(const void* owner, Events events);
    static void Unsubscribe(const void* owner);
    static bool IsSubscribed(const void* owner);

  protected:
    // Every subscriber, in subscription order; a handler may unsubscribe while it runs.
    static void Raise(const std::function<void(const Events&)>& each);
    static void RaiseAvailability(bool available, const MediationAdInfo& info);
};

}  // namespace platform
