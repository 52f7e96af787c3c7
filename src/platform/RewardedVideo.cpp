#include "platform/RewardedVideo.h"

#include "platform/RecordingRewardedVideo.h"

namespace platform {
namespace {

std::unique_ptr<RewardedVideo>& Held() {
    static std::unique_ptr<RewardedVideo> video = std::make_unique<RecordingRewardedVideo>();
    return video;
}

}  // namespace

RewardedVideo& RewardedVideo::Current() {
    return *Held();
}

void RewardedVideo::SetCurrent(std::unique_ptr<RewardedVideo> video) {
    Held() = video ? std::move(video) : std::make_unique<RecordingRewardedVideo>();
}

}  // namespace platform
