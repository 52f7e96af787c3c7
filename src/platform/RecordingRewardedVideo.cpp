#include "platform/RecordingRewardedVideo.h"

#include "engine/Log.h"

namespace platform {

bool RecordingRewardedVideo::IsAvailable(const std::string&) const {
    return available_;
}

void RecordingRewardedVideo::Show(const std::string& placement, std::function<void(bool rewarded)> onClosed) {
    calls_.push_back("Show " + placement);
    engine::Log::Info("Rewarded video: " + placement + (rewarded_ ? " watched" : " closed early"));
    // Unavailable videos never play; the caller asks first, and a careless one gets no reward.
    const bool rewarded = available_ && rewarded_;
    if (onClosed) onClosed(rewarded);
}

}  // namespace platform
