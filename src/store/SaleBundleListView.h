#pragma once
// The panel of one bundle offer: name, picture or object template, what it contains, price, the
// per-player limit, the countdown to the offer's end and the buy button. The panel buys nothing
// itself: its owner hands it the buy action. When the offer ends while shown, the store is asked
// for updates and the owning popup closes.
#include <functional>
#include <memory>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

class BundleContentScroller;
class CardView;
class MaxFusionPreviewPopup;
class OfferStyleSkinner;
class Popup;
class ServiceStoreItemData;
class ShopAsset;
class ShopCostDisplayAutoSizeIAP;

class SaleBundleListView : public engine::Component {
  public:
    engine::Handle<engine::Label> ItemNameText, TimerText, LimitedText;
    std::vector<engine::Handle<ShopCostDisplayAutoSizeIAP>> CostDisplays;
    engine::Handle<engine::SpriteView> ItemImage;
    engine::Handle<AssetPrefab> Prefab;
    engine::Handle<ShopAsset> ShopItemAsset;
    engine::Handle<engine::GameObject> TimerFrame, LimitedBanner;
    engine::Handle<BundleContentScroller> ContentScroller;
    engine::Handle<engine::Button> BuyButton;
    engine::Handle<OfferStyleSkinner> OfferStyle;

    static constexpr const char* kFallbackPicture = "pack1";

    void Init(Popup* parent, std::shared_ptr<ServiceStoreItemData> item, std::function<void()> onBuyEvent,
              bool forceDisplayRewards);
    void RefreshCountdownDisplay();
    void OnCardClick(CardView& view);
    const std::shared_ptr<ServiceStoreItemData>& Model() const { return model_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    static engine::Routine Countdown(engine::Handle<SaleBundleListView> view);
    void PrepareLoaded(engine::GameObject* loaded);

    std::shared_ptr<ServiceStoreItemData> model_;
    engine::Handle<Popup> parentPopup_;
    engine::Handle<MaxFusionPreviewPopup> maxPreviewPopup_;
    engine::RoutineHandle countdown_;
};
