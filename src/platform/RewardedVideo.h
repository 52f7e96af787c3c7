#pragma once
// The rewarded-video ad service: a video is asked for by placement; it can be unavailable, and
// once shown it closes rewarded (watched to the end) or not. The process has one current service;
// on this machine it is a RecordingRewardedVideo.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;

    virtual bool IsAvailable(const std::string& placement) const = 0;
    // onClosed runs once, with whether the player earned the reward.
    virtual void Show(const std::string& placement, std::function<void(bool rewarded)> onClosed) = 0;

    static RewardedVideo& Current();
    // Replaces the current service; null restores a fresh RecordingRewardedVideo.
    static void SetCurrent(std::unique_ptr<RewardedVideo> video);
};

}  // namespace platform
