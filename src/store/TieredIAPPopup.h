#pragma once
// A step box whose tiers are real-money products, all tiers in a row: the bought ones greyed, the
// available one with its buy button and glow, the later ones locked. After a successful purchase
// the next showing re-reads the offer, redraws in place and plays the unlock on the newly
// available tier; buying the last tier closes the popup.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/SpriteData.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class BundleContentScroller;
class PurchasableItemResponse;
class ServiceStoreItemData;
class ShopCostDisplay;

class TieredIAPPopup;

struct RibbonReferences {
    engine::Handle<AssetPrefab> Loader;
    engine::Handle<engine::Label> Label;
};

class TieredIAPView : public engine::Component {
  public:
    enum class StepBoxStatus { Purchased = 0, Available = 1, Locked = 2 };
    static constexpr const char* kTemplate = "Prefabs/TieredIAPView";
    static constexpr const char* kUnlockState = "Unlock";
    static constexpr engine::Vector2 kSize{3.2f, 5.6f};

    StepBoxStatus TieredIAPStatus = StepBoxStatus::Locked;
    engine::Handle<engine::Label> TierTitleLabel;
    engine::Handle<engine::SlicedSprite> TitlePanel, MainPanel;
    engine::Handle<BundleContentScroller> ContentScroller;
    std::vector<engine::Handle<ShopCostDisplay>> CostDisplays;
    std::vector<RibbonReferences> Ribbons;
    engine::Handle<engine::GameObject> BackgroundGlow, LockedImage, PurchasedImage, PurchasedButton, BuyButton;
    engine::Handle<engine::Animator> FeatureLockAnimator;
    engine::Handle<engine::Button> BuyButtonItem;
    engine::Handle<engine::SlicedSprite> BuyButtonSprite;
    std::string GreyPanelTexture = "panel_grey", BluePanelTexture = "panel_blue",
                GreenButtonTexture = "button_green_up", RedButtonTexture = "button_red_up";

    SpriteData GreyPanelSpriteData() const { return SpriteData(GreyPanelTexture, 0); }
    SpriteData BluePanelSpriteData() const { return SpriteData(BluePanelTexture, 0); }
    SpriteData GreenButtonUpSpriteData() const { return SpriteData(GreenButtonTexture, 0); }
    SpriteData RedButtonUpSpriteData() const { return SpriteData(RedButtonTexture, 0); }

    void Init(std::shared_ptr<ServiceStoreItemData> item, int tier);
    void AddBuyButtonAction(std::function<void()> action);
    // Shows the lock and plays its "Unlock" once the lock's animator is active and enabled.
    void UnlockTier();
    bool UnlockPending() const { return unlockPending_; }
    void Update() override;

    // The ribbon shown, -1 for none.
    int ShownRibbon() const { return shownRibbon_; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> model;
    void PlayUnlockWhenReady();

    int shownRibbon_ = -1;
    bool unlockPending_ = false;
};

class TieredIAPPopup : public Popup {
  public:
    using StepBoxStatus = TieredIAPView::StepBoxStatus;
    static constexpr const char* kTemplate = "Prefabs/Popups/TieredIAPPopup";

    std::string TierViewPrefab = TieredIAPView::kTemplate;
    engine::Handle<engine::Label> TitleLabel, DescriptionLabel;
    engine::Handle<engine::ScrollArea> ContentScroller;
    engine::Handle<engine::LayoutContainer> ContentContainer;
    engine::Handle<engine::GameObject> LeftMask, RightMask;

    using Popup::Init;
    TieredIAPPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation);
    void RefreshTiers();
    void OnBuyItem();
    void OnTieredIAPPurchase(PurchasableItemResponse& response);
    void OnShow() override;
    void OnHide() override;

    static StepBoxStatus StatusOf(int tierID, int currentTier);
    const std::vector<engine::Handle<TieredIAPView>>& Views() const { return views_; }
    bool UnlockNextTier() const { return unlockNextTier; }
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> model;
    bool unlockNextTier = false;
    StoreNavigationData navigation_;
    std::vector<engine::Handle<TieredIAPView>> views_;
};
