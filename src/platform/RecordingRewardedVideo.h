#pragma once
// The mediation service with no ad network: a shown video "plays" until the next DispatchEvents.
// When one is available it reports an impression, then (unless told the player closes it early)
// the reward of the placement's amount, then its close; when none is, a show failure. Every show is recorded
// ("Show <placement>"), and every other call in SetupCalls(); the app key is kept apart and never
// logged.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/RewardedVideo.h"

namespace platform {

class RecordingRewardedVideo : public RewardedVideo {
  public:
    static constexpr int kNoFillCode = 509;

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetUserId(const std::string& userId) override;
    void SetConsent(bool consent) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void SetSegment(const std::string& segmentName) override;
    void SetPauseState(bool paused) override;
    bool IsAvailable(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void DispatchEvents() override;

    // Announces the change to the subscribers, as the service does when its fill changes.
    void SetAvailable(bool available);
    // False: the player closes the video before its end.
    void SetRewarded(bool rewarded) { rewarded_ = rewarded; }
    // The reward the dashboard gives the placement; 1 for any placement not set.
    void SetPlacementAmount(const std::string& placement, int amount) { amounts_[placement] = amount; }
    // The revenue of each impression; none: impressions carry no revenue.
    void SetImpressionRevenue(std::optional<double> revenue) { revenue_ = revenue; }

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<std::string>& SetupCalls() const { return setupCalls_; }
    const std::string& AppKey() const { return appKey_; }
    bool Initialized() const { return initialized_; }

  private:
    struct Outcome {
        std::string placement;
        bool shown = false;
        bool rewarded = false;
    };
    MediationAdInfo Info() const;
    void Deliver(const Outcome& outcome);

    std::vector<Outcome> pending_;

    bool available_ = true;
    bool rewarded_ = true;
    bool initialized_ = false;
    std::optional<double> revenue_ = 0.0125;
    std::string appKey_;
    std::map<std::string, int> amounts_;
    std::vector<std::string> calls_;
    std::vector<std::string> setupCalls_;
};

}  // namespace platform
