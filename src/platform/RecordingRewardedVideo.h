#pragma once
// A rewarded-video service with no player: a video "plays" at once and closes as it was told
// (rewarded unless told otherwise), and every request is recorded ("Show <placement>").
#include <string>
#include <vector>

#include "platform/RewardedVideo.h"

namespace platform {

class RecordingRewardedVideo : public RewardedVideo {
  public:
    bool IsAvailable(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(bool rewarded)> onClosed) override;

    void SetAvailable(bool available) { available_ = available; }
    // False: the player closes the video before its end.
    void SetRewarded(bool rewarded) { rewarded_ = rewarded; }
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    bool available_ = true;
    bool rewarded_ = true;
    std::vector<std::string> calls_;
};

}  // namespace platform
