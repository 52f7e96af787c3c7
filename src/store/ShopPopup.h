#pragma once
// The shop: six tabs, a header of currency balances with the VIP rank bar, and three bodies below
// it (the scrolling list of the Featured, Packs, Currency and Mastery tabs, the black market and the
// adventure tab). Opened over the current screen by PopupManager::Shop; it reports every tab visit
// and its closing through the store's navigation tracking and takes part in the shop tutorials.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiToggleGroup.h"
#include "records/ServiceStoreItemData.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

namespace Quobbly::Data {
class TutorialAction;
}
class BaseShopTab;
class ScrollingShopTab;
class VIPRankBarPlayer;

class ShopPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ShopPopup";
    static constexpr int SHOP_TUTORIAL_1_ID = 400;
    static constexpr int SHOP_TUTORIAL_2_ID = 401;
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";

    engine::Handle<engine::GameObject> loadingSpinner;
    engine::Handle<engine::Label> RegularBalance, PremiumBalance, MetaBalance, MasteryBalance, WattBalance;
    engine::Handle<engine::ToggleGroup> Tabs;
    engine::Handle<engine::LayoutContainer> tabContainerSizer;
    engine::Handle<engine::GameObject> CurrencyFrame, SoftCurrencyDisplay, MetaCurrencyDisplay, MasteryCurrencyDisplay,
        WattCurrencyDisplay;
    engine::Handle<engine::GameObject> closeButton, rightMask, leftMask;
    engine::Handle<VIPRankBarPlayer> vipRankBar;
    float maskPositionFactor = 0.91f;
    float extraWidth = 0;
    float layerPositionFactor = 0.92f;
    engine::Vector3 currencyFramePositionVIP, currencyFramePositionNoVIP;
    std::vector<engine::Vector3> currencyPositionsVIP, currencyPositionsNoVIP;
    engine::Handle<ScrollingShopTab> scrollingTab;
    engine::Handle<BaseShopTab> blackMarketTab, adventureTab;

    // What the popup was opened with.
    StoreNavigationData Navigation;
    ShopTab Tab = ShopTab::Featured;
    bool FullScreen = false;
    // The entry to scroll to; none for the tab's start.
    std::shared_ptr<const ServiceStoreItemData> ScrollTo;
    bool AnimateScroll = false;

    int PreviousTab() const { return previousTab_; }
    int CurrentTab() const { return currentTab_; }

    using Popup::Init;
    ShopPopup& Init(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                    std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll);
    void NavigateAway();
    void RequestStoreDataRefresh();
    void ReloadItems();
    void RefreshCurrency();
    void RefreshTab(bool scrollerToFront);
    void RefreshFourthCurrency(bool showMastery);
    void PositionCurrency();
    void AutoStretch();
    void OnTabChange(int selected);
    void StartTutorial();
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);

    // Combo mastery: the player's level reaches the feature's lock level and the switch is on.
    static bool ComboMasteryUnlocked();
    // The black market: switched on, unlocked for the player and held by the store.
    static bool BlackMarketOn();
    static bool IsScrolling(ShopTab tab) { return tab != ShopTab::BlackMarket && tab != ShopTab::Adventure; }

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    void OnShow() override;
    void OnAfterShow() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Registers the template unless one is registered already, and hands the popup manager the
    // shop's loader.
    static void RegisterTemplate();
    static void Install();

    // What the shop shows once it is open: the mega quest's days-left reminder when it is due.
    static void SetAfterShowReminder(std::function<void()> reminder);

  private:
    BaseShopTab* ActiveBody() const;
    void Subscribe();
    void Unsubscribe();

    bool beginTracking_ = false;
    int previousTab_ = -1;
    int currentTab_ = -1;
    bool firstOpen_ = false;
    bool navigatingAway_ = false;
    std::optional<int> itemToScrollTo_;
    int lastWidth_ = 0, lastHeight_ = 0;
    bool subscribed_ = false;
    bool tabsSubscribed_ = false;
    engine::Lifetime listeners_;
};
