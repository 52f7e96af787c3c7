/*
 * Runs the shop window: its tabs, currency balances, layout, tutorial hooks and navigation
 * tracking. Install hands the popup manager a loader that fetches the popup and calls Init, which
 * sets up the tab toggles, fills the tab bodies through ReloadItems and then selects a tab. Tab
 * changes pass through OnTabChange to RefreshTab, which records the current and previous tab and
 * shows the matching body. Store updates come back through ReloadItems. A requested scroll target
 * waits in itemToScrollTo_ from Init until OnAfterShow uses it.
 */
#include "store/ShopPopup.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiToggle.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceConfigData.h"
#include "records/TutorialStepData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/BaseShopTab.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopItemView.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopScale.h"
#include "ui/PopupManager.h"
#include "ui/home/VIPRankBarPlayer.h"

namespace {

constexpr const char* kShowMetaCurrencyPref = "ShowMetaCurrency";

std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// Returns the manager only while a tutorial is running. Code that asks about completed tutorials
// uses Managers::Tutorial directly.
TutorialManager* ActiveTutorial() {
    TutorialManager* tutorial = Managers::Tutorial();
    return tutorial && tutorial->IsActive() ? tutorial : nullptr;
}

std::function<void()>& AfterShowReminder() {
    // Being local to the function, the reminder is constructed at the first call, so even code
    // that runs during static initialisation can set it. All shop popups share this one.
    static std::function<void()> reminder;
    return reminder;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

engine::GameObject* TabToggle(const engine::Handle<engine::ToggleGroup>& tabs, ShopTab tab) {
    // The value of the tab in the enum is also its index in the toggle group, so the two orders
    // must stay the same.
    engine::Toggle* toggle = tabs ? tabs->At(static_cast<int>(tab)) : nullptr;
    return toggle ? &toggle->gameObject() : nullptr;
}

}  // namespace

// The lock level itself is enough: with a lock level of 10, a level 10 player has the feature and
// a level 9 player does not.
bool ShopPopup::ComboMasteryUnlocked() {
    const PlayerManager* player = Managers::Player();
    const auto config = Config();
    return player && config && config->ComboMasteryEnabled &&
           player->Level() >= config->FeatureLockLevel("combomastery");
}

// The config switch and the player's unlock are not sufficient; the store must also hold black
// market data, which the tab is built from.
bool ShopPopup::BlackMarketOn() {
    const PlayerManager* player = Managers::Player();
    const StoreManager* store = Managers::Store();
    const auto config = Config();
    return config && config->BlackMarketEnabled && player && player->IsFeatureUnlocked("black_market") && store &&
           store->BlackMarketData();
}

void ShopPopup::Awake() {
    Popup::Awake();
    Subscribe();
    // A player who finished the first shop tutorial but not the second has the second one
    // completed here.
    if (TutorialManager* tutorial = Managers::Tutorial())
        if (tutorial->IsTutorialComplete(SHOP_TUTORIAL_1_ID) && !tutorial->IsTutorialComplete(SHOP_TUTORIAL_2_ID))
            tutorial->AutoCompleteTutorial(SHOP_TUTORIAL_2_ID);
    // The size is recorded along with the first layout, so Update lays out again only after a real
    // change.
    lastWidth_ = engine::Screen::width();
    lastHeight_ = engine::Screen::height();
    AutoStretch();
}

void ShopPopup::Subscribe() {
    // Keeps a second call from adding every listener twice.
    if (subscribed_) return;
    subscribed_ = true;
    if (StoreManager* store = Managers::Store()) store->OnItemsUpdated.AddListener(listeners_, [this] { ReloadItems(); });
    // Messenger listeners are tied to this object and must be removed again by Unsubscribe with
    // the same message and method. The store listener above is registered under listeners_
    // instead.
    Messenger::AddListener("PLAYER_CURRENCY_UPDATED", this, &ShopPopup::RefreshCurrency);
    Messenger::AddListener("TUTORIAL_ACTIVATED", this, &ShopPopup::StartTutorial);
    Messenger::AddListener("TUTORIAL_ACTION", this, &ShopPopup::OnTutorialAction);
}

void ShopPopup::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Messenger::RemoveListener("PLAYER_CURRENCY_UPDATED", this, &ShopPopup::RefreshCurrency);
    Messenger::RemoveListener("TUTORIAL_ACTIVATED", this, &ShopPopup::StartTutorial);
    Messenger::RemoveListener("TUTORIAL_ACTION", this, &ShopPopup::OnTutorialAction);
}

void ShopPopup::OnDestroy() {
    // Listeners go first, so that no message reaches the popup while it is torn down. The exit is
    // then tracked with the last Navigation, before the base class cleans up.
    Unsubscribe();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&Navigation, StoreNavigationAction::Exit, std::optional<std::string>());
    Popup::OnDestroy();
}

void ShopPopup::Update() {
    Popup::Update();
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // The screen size is polled every frame, but the layout is redone only when it differs from
    // the last one used.
    if (width == lastWidth_ && height == lastHeight_) return;
    AutoStretch();
    lastWidth_ = width;
    lastHeight_ = height;
}

// Can run again on a popup that is already loaded, so it resets the state of the last opening and
// guards the tab listener with a flag. The order matters: the toggles are set before their
// container is laid out, and the items are loaded before the tab is chosen.
ShopPopup& ShopPopup::Init(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                           std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll) {
    Popup::Init();
    Navigation = navigation;
    Navigation.SetShopTabIndex(static_cast<int>(tab));
    Tab = tab;
    // Read by the pop-in animation, which slides a full screen shop in only once for each Init.
    firstOpen_ = true;
    navigatingAway_ = false;
    FullScreen = fullScreen;
    ScrollTo = scrollTo;
    if (fullScreen) {
        Background = {0, 0, 0, 0};
        PopAnimation = TPopAnimation::Custom;
        ShowSound = kSwipeSound;
        HideSound = kSwipeSound;
    }
    SetActive(closeButton, !fullScreen);
    if (Tabs && !tabsSubscribed_) {
        tabsSubscribed_ = true;
        Tabs->onSelectionChanged.AddListener(listeners_, [this](int selected) { OnTabChange(selected); });
    }
    const bool mastery = ComboMasteryUnlocked();
    const auto config = Config();
    if (engine::GameObject* toggle = TabToggle(Tabs, ShopTab::Mastery)) toggle->SetActive(mastery);
    SetActive(MasteryCurrencyDisplay, mastery && config && config->MasteryCurrencyID > 0);
    const bool blackMarket = BlackMarketOn();
    if (engine::GameObject* toggle = TabToggle(Tabs, ShopTab::BlackMarket)) {
        toggle->SetActive(blackMarket);
        const StoreManager* store = Managers::Store();
        const auto& market = store ? store->BlackMarketData() : nullptr;
        // A negative TabPosition leaves the tab where the template put it.
        if (blackMarket && market && market->TabPosition >= 0 && tabContainerSizer) {
            // The size is copied before the Remove below, which may take out the very item it is
            // read from. An empty container falls back to 2.4 by 0.7.
            const engine::Vector2 size = tabContainerSizer->items().empty() ? engine::Vector2{2.4f, 0.7f}
                                                                           : tabContainerSizer->items().front().size;
            tabContainerSizer->Remove(*toggle);
            tabContainerSizer->Insert(*toggle, size, static_cast<std::size_t>(market->TabPosition));
        }
    }
    if (engine::GameObject* toggle = TabToggle(Tabs, ShopTab::Adventure))
        toggle->SetActive(config && config->AdventureIAPsEnabled);
    // Runs after the toggles above have been shown, hidden or moved, so that the layout takes all
    // of it into account.
    if (tabContainerSizer) tabContainerSizer->Refresh();
    RefreshCurrency();
    if (TutorialManager* tutorial = ActiveTutorial()) {
        if (SoftCurrencyDisplay) tutorial->SetHighlightable(*SoftCurrencyDisplay);
        // An active tutorial drops the requested scroll target, so the shop does not scroll to an
        // item while the tutorial leads the player.
        itemToScrollTo_.reset();
    } else {
        itemToScrollTo_ = scrollTo ? std::optional<int>(scrollTo->ItemID) : std::nullopt;
        AnimateScroll = animateScroll;
    }
    ReloadItems();
    if (vipRankBar) vipRankBar->Init();
    PositionCurrency();
    ShopTab selected = tab;
    // Needs ReloadItems to have run, since HasFeaturedItems is read from the tab it fills. Without
    // featured items the shop opens on Packs.
    if (selected == ShopTab::Featured && !(scrollingTab && scrollingTab->HasFeaturedItems)) selected = ShopTab::Packs;
    if (Tabs) Tabs->Select(static_cast<int>(selected));
    // Turned on after the selection above: while it is off, OnTabChange does not track, and the
    // call below records the opening.
    beginTracking_ = true;
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&Navigation, StoreNavigationAction::Navigate, std::optional<std::string>());
    return *this;
}

// Tracking and the tutorial event depend on beginTracking_, but the refresh does not, so the tab
// is drawn in either case.
void ShopPopup::OnTabChange(int selected) {
    if (beginTracking_) {
        Navigation.SetShopTabIndex(selected);
        if (StoreManager* store = Managers::Store())
            store->TrackNavAction(&Navigation, StoreNavigationAction::Navigate, std::optional<std::string>());
        if (selected == static_cast<int>(ShopTab::Featured) || selected == static_cast<int>(ShopTab::Packs))
            if (TutorialManager* tutorial = Managers::Tutorial()) tutorial->EventTriggered("shopOpened");
    }
    RefreshTab(true);
}

// Goes by currentTab_, so RefreshTab must set that first. All tabs other than the black market and
// adventure share the scrolling body.
BaseShopTab* ShopPopup::ActiveBody() const {
    if (currentTab_ == static_cast<int>(ShopTab::BlackMarket)) return blackMarketTab.get();
    if (currentTab_ == static_cast<int>(ShopTab::Adventure)) return adventureTab.get();
    return scrollingTab.get();
}

// Also called when no tab has changed, for instance after a store update; previous and current are
// then equal.
void ShopPopup::RefreshTab(bool scrollerToFront) {
    previousTab_ = currentTab_;
    currentTab_ = Tabs ? Tabs->selectedIndex() : static_cast<int>(Tab);
    const ShopTab current = static_cast<ShopTab>(currentTab_);
    const bool scrolling = IsScrolling(current);
    const bool wasScrolling = previousTab_ >= 0 && IsScrolling(static_cast<ShopTab>(previousTab_));
    // Visibility is set on the first run, marked by -1, on every tab that does not scroll, and on
    // a move between the two kinds. Between two scrolling tabs the same body stays visible, so
    // nothing is switched.
    if (previousTab_ == -1 || !scrolling || scrolling != wasScrolling) {
        if (scrollingTab) scrollingTab->Visible(scrolling);
        if (blackMarketTab) blackMarketTab->Visible(current == ShopTab::BlackMarket);
        if (adventureTab) adventureTab->Visible(current == ShopTab::Adventure);
    }
    if (scrollingTab) scrollingTab->ChangeSubTab(current, AnimateScroll);
    RefreshFourthCurrency(current == ShopTab::Mastery);
    if (scrolling && scrollingTab) scrollingTab->RefreshScrollers(scrollerToFront);
    if (BaseShopTab* body = ActiveBody()) {
        body->Refresh();
        // The side masks follow the active body, as each body says for itself whether it uses
        // them.
        SetActive(leftMask, body->UseSideMasks);
        SetActive(rightMask, body->UseSideMasks);
    }
}

// Mastery and watt balances share one place: whichever way the test falls, one is shown and the
// other hidden. Mastery needs the feature unlocked, a configured currency and its own tab.
void ShopPopup::RefreshFourthCurrency(bool showMastery) {
    const bool mastery = ComboMasteryUnlocked();
    const auto config = Config();
    if (Tabs)
        if (engine::GameObject* toggle = Tabs->gameObject().Find("Mastery")) toggle->SetActive(mastery);
    const bool masteryShown = mastery && config && config->MasteryCurrencyID > 0 && showMastery;
    SetActive(MasteryCurrencyDisplay, masteryShown);
    SetActive(WattCurrencyDisplay, !masteryShown);
}

void ShopPopup::RefreshCurrency() {
    const PlayerManager* player = Managers::Player();
    const ItemManager* items = Managers::Items();
    const auto config = Config();
    if (RegularBalance) RegularBalance->SetText(std::to_string(player ? player->SoftCurrency() : 0));
    if (PremiumBalance) PremiumBalance->SetText(std::to_string(player ? player->HardCurrency() : 0));
    const int metaID = config ? config->MetaCurrencyID : 0;
    const int meta = items && metaID > 0 ? items->GetNumItem(metaID) : 0;
    // The preference is set at the first positive balance or from level 3 on, and it is not
    // cleared here. The display therefore stays after the balance falls back to 0.
    if (meta > 0 || (player && player->Level() > 2)) engine::PlayerPrefs::SetInt(kShowMetaCurrencyPref, 1);
    SetActive(MetaCurrencyDisplay, metaID > 0 && engine::PlayerPrefs::GetInt(kShowMetaCurrencyPref, 0) == 1);
    if (MetaBalance) MetaBalance->SetText(std::to_string(meta));
    const int masteryID = config ? config->MasteryCurrencyID : 0;
    if (MasteryBalance) MasteryBalance->SetText(std::to_string(items && masteryID > 0 ? items->GetNumItem(masteryID) : 0));
    if (WattBalance) WattBalance->SetText(std::to_string(player ? player->SalvagePoints() : 0));
}

// Matches positions to the frame's children by index, so the children's order must agree with the
// position lists. The shorter of the two ends the loop.
void ShopPopup::PositionCurrency() {
    if (!CurrencyFrame) return;
    const auto config = Config();
    const bool vip = config && config->VIPEnabled;
    CurrencyFrame->transform().SetLocalPosition(vip ? currencyFramePositionVIP : currencyFramePositionNoVIP);
    const auto& positions = vip ? currencyPositionsVIP : currencyPositionsNoVIP;
    for (std::size_t i = 0; i < CurrencyFrame->childCount() && i < positions.size(); ++i)
        CurrencyFrame->GetChild(i)->transform().SetLocalPosition(positions[i]);
}

void ShopPopup::ReloadItems() {
    const StoreManager* store = Managers::Store();
    if (scrollingTab) {
        const ScrollingShopTab::Items items = store ? store->GetAllShopItems() : ScrollingShopTab::Items{};
        // The list lives only inside this block, so the pointer given to the tab is good for the
        // length of the call.
        scrollingTab->Init(&items, Navigation, {});
    }
    if (blackMarketTab)
        blackMarketTab->Init(store ? store->BlackMarketData().get() : nullptr, Navigation,
                             [handle = engine::Handle<ShopPopup>(this)] {
                                 // The callback can outlive the popup, so it holds a handle and
                                 // tests it in place of a plain this.
                                 if (handle) handle->RequestStoreDataRefresh();
                             });
    if (adventureTab) adventureTab->Init(nullptr, Navigation, {});
    // Passing false asks the scrollers not to return to the front, as an update may arrive while
    // the player is browsing.
    RefreshTab(false);
}

// Converts the camera's view into pixels for the tab bodies and back into units for the masks and
// close button. With half extents 9.6 by 5.4, 100 pixels per unit, no extra width and a frame 800
// high, the panel is 1920 pixels or 19.2 units wide, and extraHeight is (1080 - 800) / 2 = 140.
void ShopPopup::AutoStretch() {
    const PopupManager* popups = Managers::Popup();
    engine::Camera* camera = popups ? popups->CurrentCamera() : nullptr;
    if (!camera) camera = engine::Camera::main();
    const float units = BaseShopTab::PixelsPerMeter();
    // These extents stand in when neither the popup manager nor the engine has a camera.
    const engine::Vector2 half = camera ? camera->halfExtents() : engine::Vector2{9.6f, 5.4f};
    const float width = half.x * 2;
    const float height = half.y * 2;
    const float screenWidth = units * width + extraWidth;
    const float frameHeight = scrollingTab ? scrollingTab->FrameDimensions().y : 0.0f;
    const float extraHeight = (units * height - frameHeight) * 0.5f;
    const float panelUnits = screenWidth / units;
    // The cast gives the braced list a single element type, which the loop needs because
    // scrollingTab points to a derived class.
    for (BaseShopTab* body : {static_cast<BaseShopTab*>(scrollingTab.get()), blackMarketTab.get(), adventureTab.get()})
        if (body) body->UpdateDimensions(screenWidth, layerPositionFactor, extraHeight, panelUnits, layerPositionFactor);
    const float halfPanel = panelUnits * 0.5f;
    if (leftMask) leftMask->transform().SetLocalPosition({-(halfPanel * maskPositionFactor), 0, 0});
    if (rightMask) rightMask->transform().SetLocalPosition({halfPanel * maskPositionFactor, 0, 0});
    if (closeButton) {
        const auto* box = closeButton->GetComponent<engine::BoxCollider>();
        const engine::Vector3 at = closeButton->transform().localPosition();
        // Puts the button's right edge on the panel's edge: with a half panel of 9.6 and a box 0.8
        // wide, its centre goes to 9.2. Without a collider the centre itself sits on the edge.
        closeButton->transform().SetLocalPosition({halfPanel - 0.5f * (box ? box->size().x : 0.0f), at.y, at.z});
    }
}

// A full screen shop drops in from y = 8, overshoots to -1 and settles at 0, taking 0.3 seconds.
// The flag is used up here, so showing it again without a new Init scales it in instead.
std::shared_ptr<engine::Tween> ShopPopup::PopInAnimation() {
    engine::Transform& t = transform();
    if (FullScreen && firstOpen_) {
        firstOpen_ = false;
        t.SetLocalPosition({0, 8, 0});
        auto chain = engine::TweenChain::Create();
        chain->Append(engine::TweenTo::LocalPosition(t, {0, -1, 0}, 0.2, engine::Ease::InQuad))
            .Append(engine::TweenTo::LocalPosition(t, {0, 0, 0}, 0.1, engine::Ease::OutQuad));
        return chain;
    }
    t.SetLocalScale({0.5f, 0.5f, 1});
    return PopScale::In(t);
}

std::shared_ptr<engine::Tween> ShopPopup::PopOutAnimation() {
    engine::Transform& t = transform();
    // Only NavigateAway leads to the slide downwards; a plain Hide of a full screen shop still
    // scales out.
    if (FullScreen && navigatingAway_) {
        const engine::Vector3 at = t.localPosition();
        return engine::TweenTo::LocalPosition(t, {at.x, at.y - 8, at.z}, 0.2, engine::Ease::InQuad);
    }
    return PopScale::Out(t);
}

void ShopPopup::OnShow() {
    Popup::OnShow();
    // Balances and the selected tab are read again at each show, as they may have changed while
    // the popup was hidden.
    RefreshCurrency();
    RefreshTab(false);
}

void ShopPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // The scroll waits until the popup is fully shown. Its target is then cleared, so a later show
    // does not scroll again.
    if (itemToScrollTo_ && scrollingTab) scrollingTab->ScrollToItem(*itemToScrollTo_);
    itemToScrollTo_.reset();
    // The reminder is not cleared, so it runs after every show until another one is set.
    if (AfterShowReminder()) AfterShowReminder()();
}

void ShopPopup::NavigateAway() {
    // Must be set before Hide, since the pop-out animation chooses its direction by it.
    navigatingAway_ = true;
    Hide();
}

void ShopPopup::RequestStoreDataRefresh() {
    // The visible spinner doubles as the mark of a refresh in progress, so further requests are
    // ignored until it is hidden.
    if (loadingSpinner && loadingSpinner->activeSelf()) return;
    for (BaseShopTab* body : {static_cast<BaseShopTab*>(scrollingTab.get()), blackMarketTab.get(), adventureTab.get()})
        if (body) body->ContentVisible(false);
    SetActive(loadingSpinner, true);
    StoreManager* store = Managers::Store();
    if (!store) return;
    // The answer may come after the popup is gone, so the callback holds a handle and returns
    // early if it is empty.
    store->Refresh([handle = engine::Handle<ShopPopup>(this)] {
        if (!handle) return;
        for (BaseShopTab* body :
             {static_cast<BaseShopTab*>(handle->scrollingTab.get()), handle->blackMarketTab.get(), handle->adventureTab.get()})
            if (body) body->ContentVisible(true);
        SetActive(handle->loadingSpinner, false);
    });
}

void ShopPopup::StartTutorial() {
    if (Tabs) Tabs->Select(static_cast<int>(ShopTab::Packs), false);
    // Called directly so that Packs is redrawn from the front even if it was already selected.
    RefreshTab(true);
}

// Buys the named item as if its tile had been tapped. An action with another name, no itemId entry
// or an ID without a tile is ignored.
void ShopPopup::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    if (action.Name() != "buyItem" || !scrollingTab) return;
    const auto found = action.Entries.find("itemId");
    if (found == action.Entries.end()) return;
    int itemID = 0;
    try {
        std::size_t used = 0;
        itemID = std::stoi(found->second, &used);
        // stoi stops at the first character that is not a digit, so "12a" gives 12 with used = 2
        // against a size of 3 and is refused. Text without a number, or one too large for an int,
        // throws and is ignored as well.
        if (used != found->second.size()) return;
    } catch (const std::exception&) {
        return;
    }
    if (ShopItemView* view = scrollingTab->GetShopItemByID(itemID)) view->BuyClicked();
}

// Replaces the reminder set before. An empty function turns it off, since OnAfterShow tests it
// before the call.
void ShopPopup::SetAfterShowReminder(std::function<void()> reminder) { AfterShowReminder() = std::move(reminder); }

// The loader returns null when the popup cannot be loaded, so Init runs only on a real popup. The
// template's registration function is handed over with it.
void ShopPopup::Install() {
    PopupManager::SetShopLoader(
        [](PopupManager& popups, const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
           std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll) -> ShopPopup* {
            ShopPopup* shop = popups.GetOrLoadPopup<ShopPopup>();
            if (shop) shop->Init(navigation, tab, fullScreen, std::move(scrollTo), animateScroll);
            return shop;
        },
        &ShopPopup::RegisterTemplate);
}

namespace {
// Any program that holds the shop hands the popup manager its loader.
const bool kInstalled = (ShopPopup::Install(), true);
}  // namespace
