#pragma once
// The small ways to the ad boost popups: a plain button pair that keeps both popups loaded, the
// research screen's boost bar (the level out of 3, a tap opens the watch-ads popup), and one drop
// boost level's frame, coloured by whether the player's level has reached it.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "records/ServiceDropBoostData.h"
#include "ui/UIProgressBar.h"

class WatchAdsPopup;
class LootBoosterPopup;

class WatchAdsButton : public engine::Component {
  public:
    void Start() override;
    void OnShowAds();
    void OnShowLootBoost();

    WatchAdsPopup* WatchAds() const { return _watchAdsPopup.get(); }
    LootBoosterPopup* LootBooster() const { return _lootBoosterPopup.get(); }

  private:
    engine::Handle<WatchAdsPopup> _watchAdsPopup;
    engine::Handle<LootBoosterPopup> _lootBoosterPopup;
};

class ResearchBoostBar : public UIProgressBar {
  public:
    static constexpr const char* kTitle = "Watch Ads Title V2";

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowWatchAdsPopup();
    void UpdateProgress();

    WatchAdsPopup* AdPopup() const { return _adPopup.get(); }

  private:
    engine::Handle<WatchAdsPopup> _adPopup;
    bool listening_ = false;
};

class LootBoost : public engine::Component {
  public:
    engine::Handle<engine::SlicedSprite> Frame;
    engine::Handle<engine::Label> CoinBonusText;
    engine::Handle<engine::Label> CardBonusText;
    engine::Handle<engine::Label> TokenBonusText;

    void Awake() override;
    void OnDestroy() override;
    void Init(std::shared_ptr<const ServiceDropBoostData> boostData);
    void UpdateFrame();

  private:
    std::shared_ptr<const ServiceDropBoostData> model_;
};

class WatchAdsLootBoosterController;
namespace engine {
class GameObject;
}

namespace adboostparts {
// The ad loot booster as a screen places it: the watch-ads and the loot booster buttons, one shown
// by the controller's Init, over a bar of the boost level.
WatchAdsLootBoosterController& AdLootBooster(engine::GameObject& parent, const char* name,
                                             engine::Vector3 at);
}  // namespace adboostparts
