#pragma once
// Rewarded ads, offerwalls and ad consent. Starts at once; so far it tells whether the build shows
// ads at all.
#include "core/GameManager.h"
#include "records/IAdEligibility.h"

class AdManager : public GameManager, public IAdSupport {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // IAdSupport: true unless the build runs as a desktop build.
    bool PlatformSupportsAds() const override;

  private:
    void Unregister();
};
