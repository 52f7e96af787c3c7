#pragma once
// The side menu's ad button pair: the watch-ads button where the build shows ads, the loot
// booster button everywhere else. Each opens its popup, loaded on first use and kept; the bar
// shows the boost level out of 3.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/UIProgressBar.h"

class Popup;

class WatchAdsLootBoosterController : public UIProgressBar {
  public:
    engine::Handle<engine::GameObject> WatchAdsButton;
    engine::Handle<engine::GameObject> LootBoosterButton;

    // The two popups come from the folder that builds them: loaded and initialised with the
    // context, unshown.
    using Loader = std::function<Popup*(const std::string& trackingContext)>;
    static void SetPopupLoaders(Loader watchAds, Loader lootBooster);

    void Awake() override;
    void OnDestroy() override;
    void Init(const std::string& origin);
    const std::string& Origin() const { return origin_; }

    void ShowWatchAdsPopup();
    void ShowLootBoosterPopup();
    void UpdateProgress();
    bool Listening() const { return listening_; }

  private:
    Popup* WatchAds();
    Popup* LootBooster();

    std::string origin_;
    bool listening_ = false;
    engine::Handle<Popup> watchAdsPopup_;
    engine::Handle<Popup> lootBoosterPopup_;
};
