#pragma once
// The side menu's ad button pair: the watch-ads button where the build shows ads, the loot
// booster button everywhere else.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class WatchAdsLootBoosterController : public engine::Component {
  public:
    engine::Handle<engine::GameObject> WatchAdsButton;
    engine::Handle<engine::GameObject> LootBoosterButton;

    void Init(const std::string& origin);
    const std::string& Origin() const { return origin_; }

  private:
    std::string origin_;
};
