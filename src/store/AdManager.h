#pragma once
// Rewarded ads, offerwalls and ad consent. Starts at once; it tells whether the build shows ads
// and plays rewarded videos through the platform's video service, recording each watched one
// with the server ("recordAdBoost").
#include <functional>
#include <string>

#include "battle/BattleResultsNeighbours.h"
#include "core/GameManager.h"
#include "records/IAdEligibility.h"
#include "rewards/ItemsNeighbours.h"

class AdManager : public GameManager, public IAdSupport, public IItemsAds, public IBattleAdCrates {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // IAdSupport: true unless the build runs as a desktop build.
    bool PlatformSupportsAds() const override;

    // No video for the placement: a message, then notAvailable. A video closed before its end
    // grants nothing, records nothing and calls closedWithoutReward.
    void StartRewardVideo(const std::string& clickContext, const std::string& placement,
                          std::function<void(RecordAdBoostResponse&)> onSuccess,
                          std::function<void()> beforeShowing = {}, std::function<void()> notAvailable = {},
                          std::function<void()> closedWithoutReward = {}) override;

    // IBattleAdCrates: the ad crate popup for the crate, until it has done its work.
    engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) override;

  private:
    void Unregister();
};
