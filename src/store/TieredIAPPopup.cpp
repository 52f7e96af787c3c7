/*
 * Draws a tiered offer as a row of tier views and carries a purchase through to the unlock of the
 * next tier. RefreshTiers gives each view its status and then calls the view's Init, which draws
 * from it. A buy goes to the store, and its reply sets unlockNextTier; the next OnShow then
 * fetches the offer again and refreshes the row, where the newly available view starts its unlock.
 * Views are kept by index between refreshes, so they are redrawn rather than rebuilt. The builders
 * near the end create both templates in code.
 */
#include "store/TieredIAPPopup.h"

#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceStoreItemData.h"
#include "records/StepBoxTierData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/StepBoxTiersPopup.h"
#include "store/StoreManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

namespace {

// Acts on the component's whole object, not just the component. An empty handle is skipped, so a
// template may leave parts out.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Data without a name leaves the present sprite in place.
void SetSprite(const engine::Handle<engine::SlicedSprite>& sprite, const SpriteData& data) {
    if (sprite && data.Name) sprite->SetSpriteName(*data.Name);
}

// An offer without contents gives -1, which is below every possible tier count.
int CurrentTier(const ServiceStoreItemData& item) {
    return item.Contents ? item.Contents->CurrentStepBoxTier : -1;
}

}  // namespace

// TieredIAPStatus must be set before the call, because the panels, the buttons and the ribbon are
// chosen from it. The optional parts are first hidden and then shown again as the status needs, so
// one view can be drawn repeatedly while its tier moves from locked to available to purchased.
void TieredIAPView::Init(std::shared_ptr<ServiceStoreItemData> item, int tier) {
    model = std::move(item);
    const StepBoxTierData* data = model ? stepbox::TierAt(*model, tier) : nullptr;
    // For an unknown tier the view keeps its earlier look, though model already holds the new
    // offer.
    if (!data) return;
    const bool available = TieredIAPStatus == StepBoxStatus::Available;
    if (data->TierName && !data->TierName->empty() && TierTitleLabel) {
        TierTitleLabel->SetText(*data->TierName);
        // The title is white on the available tier and half as bright on the others.
        const float shade = available ? 1.0f : 0.5f;
        TierTitleLabel->SetColor({shade, shade, shade, 1});
    }
    for (const auto& display : CostDisplays)
        if (display) display->ShowTierCost(*data);
    // Without this reset a tier that has just been purchased would keep the buy button and glow it
    // had while available.
    for (const auto& object : {BuyButton, LockedImage, BackgroundGlow, PurchasedImage, PurchasedButton}) SetShown(object, false);
    SetShown(FeatureLockAnimator, false);
    for (const RibbonReferences& ribbon : Ribbons) {
        SetShown(ribbon.Loader, false);
        SetShown(ribbon.Label, false);
    }
    switch (TieredIAPStatus) {
        case StepBoxStatus::Available:
            SetSprite(TitlePanel, BluePanelSpriteData());
            SetSprite(MainPanel, BluePanelSpriteData());
            SetSprite(BuyButtonSprite, GreenButtonUpSpriteData());
            SetShown(BuyButton, true);
            if (BuyButtonItem) BuyButtonItem->SetInteractable(true);
            SetShown(BackgroundGlow, true);
            break;
        case StepBoxStatus::Locked:
            SetSprite(TitlePanel, GreyPanelSpriteData());
            SetSprite(MainPanel, GreyPanelSpriteData());
            // A locked tier keeps its buy button in view, but the button takes no taps.
            SetShown(BuyButton, true);
            if (BuyButtonItem) BuyButtonItem->SetInteractable(false);
            SetSprite(BuyButtonSprite, RedButtonUpSpriteData());
            SetShown(LockedImage, true);
            SetShown(FeatureLockAnimator, true);
            break;
        // The buy button is still hidden from the reset above, so its interactable flag needs no
        // change here.
        case StepBoxStatus::Purchased:
            SetSprite(TitlePanel, GreyPanelSpriteData());
            SetSprite(MainPanel, GreyPanelSpriteData());
            SetShown(PurchasedImage, true);
            SetShown(PurchasedButton, true);
            break;
    }
    shownRibbon_ = -1;
    const bool forced = data->RibbonData && data->RibbonData->ForceRibbon == 1;
    // An ordinary ribbon appears only on the available tier. A ForceRibbon of 1 brings it to a
    // locked tier as well, but not to a purchased one.
    if ((data->HasRibbon() && available) || (forced && TieredIAPStatus != StepBoxStatus::Purchased)) {
        const StoreItemRibbonData& ribbon = *data->RibbonData;
        // With the two ribbons of the built template, styles 0 and 1 pass, while -1 and 2 are
        // logged and leave shownRibbon_ at -1.
        if (ribbon.LabelType < 0 || ribbon.LabelType >= static_cast<int>(Ribbons.size())) {
            // Not guarded by the server's contract; drawn as no ribbon rather than read past the list.
            SLog::Data::Warn("The tier " + std::to_string(tier) + " has ribbon style " + std::to_string(ribbon.LabelType) +
                             " which has no ribbon");
        } else {
            const RibbonReferences& shown = Ribbons[static_cast<std::size_t>(ribbon.LabelType)];
            shownRibbon_ = ribbon.LabelType;
            SetShown(shown.Label, true);
            if (shown.Label) shown.Label->SetText(LocalizationUtil::LocalizeString(ribbon.Label.value_or("")));
            SetShown(shown.Loader, true);
            if (shown.Loader && ribbon.AssetPrefab)
                shown.Loader->LoadAsset(ribbon.AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                                        std::string(AssetPrefab::DefaultLoadingPath));
        }
    }
    if (ContentScroller) {
        // The offer goes in first, since the second call names only a tier number.
        ContentScroller->Init(model);
        ContentScroller->RefreshStepBoxContent(tier);
    }
}

// Each call adds a listener and does not replace the last one, so a view should get its action
// once. An empty action is accepted and does nothing when tapped.
void TieredIAPView::AddBuyButtonAction(std::function<void()> action) {
    if (!BuyButtonItem) return;
    BuyButtonItem->onClick.AddListener(*this, [action = std::move(action)](engine::Vector2) {
        if (action) action();
    });
}

// The lock's object is switched on first, because the animation cannot start while it is inactive.
// If the animator is not ready yet, the pending flag stays set and Update tries again.
void TieredIAPView::UnlockTier() {
    SetShown(FeatureLockAnimator, true);
    unlockPending_ = true;
    PlayUnlockWhenReady();
}

void TieredIAPView::PlayUnlockWhenReady() {
    if (!unlockPending_ || !FeatureLockAnimator || !FeatureLockAnimator->isActiveAndEnabled()) return;
    // Cleared so that Update, which calls this again, plays the animation once for each request
    // and does not keep restarting it.
    unlockPending_ = false;
    FeatureLockAnimator->Play(kUnlockState);
}

void TieredIAPView::Update() {
    PlayUnlockWhenReady();
}

// Tiers are judged by the order of their IDs: with a current tier of 2, IDs 0 and 1 are purchased,
// 2 is available and 3 is locked. A current tier above the highest ID makes the whole row
// purchased.
TieredIAPPopup::StepBoxStatus TieredIAPPopup::StatusOf(int tierID, int currentTier) {
    if (tierID < currentTier) return StepBoxStatus::Purchased;
    return tierID == currentTier ? StepBoxStatus::Available : StepBoxStatus::Locked;
}

TieredIAPPopup& TieredIAPPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation) {
    Popup::Init();
    model = std::move(item);
    navigation_ = std::move(navigation);
    if (TitleLabel) TitleLabel->SetText(model ? model->Name : std::string());
    if (DescriptionLabel) DescriptionLabel->SetText(model ? model->Desc : std::string());
    // Reads the tiers from model, so it has to come after the new offer is stored.
    RefreshTiers();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Navigate, model.get());
    return *this;
}

// Matches views to tiers by index, reusing the views that exist and creating those that are
// missing. Without an offer, its contents or a container it returns and leaves the row untouched.
void TieredIAPPopup::RefreshTiers() {
    if (!model || !model->Contents || !ContentContainer) return;
    const StoreOfferContents& contents = *model->Contents;
    const auto& tiers = contents.StepBoxTiers;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        TieredIAPView* view = i < views_.size() ? views_[i].get() : nullptr;
        const bool made = view == nullptr;
        if (made) {
            GameObject* object = engine::Templates::Instantiate(TierViewPrefab, &ContentContainer->gameObject());
            view = object ? object->GetComponent<TieredIAPView>() : nullptr;
            if (!view) continue;
            object->SetLayerRecursively(gameObject().layer());
            object->SetActive(true);
        }
        view->TieredIAPStatus = StatusOf(tiers[i].TierID, contents.CurrentStepBoxTier);
        view->Init(model, tiers[i].TierID);
        // Only a new view joins the layout and gets a buy listener. Repeating this for a reused
        // view would add it to the row twice and start two purchases with one tap.
        if (made) {
            ContentContainer->AddFixedSize(view->gameObject(), TieredIAPView::kSize);
            // The listener holds a plain pointer to the popup, so it asks the watch before using
            // it.
            const engine::LifetimeWatch alive = Watch();
            view->AddBuyButtonAction([this, alive] {
                if (alive.Alive()) OnBuyItem();
            });
            views_.emplace_back(view);
        }
        // Has to follow the view's Init, which hides the lock on an available tier and would hide
        // the unlock animation too.
        if (unlockNextTier && view->TieredIAPStatus == StepBoxStatus::Available) view->UnlockTier();
    }
    // The layout is refreshed before its width is read below, so that newly added tiers count
    // towards the scrolling length.
    ContentContainer->Refresh();
    if (ContentScroller) {
        ContentScroller->SetContentLength(ContentContainer->innerWidth());
        const int count = static_cast<int>(views_.size());
        // With 5 views and a current tier of 3 the position is (3 - 1) / (5 - 1) = 0.5. A current
        // tier of 0 or less, or a row of at most one view, starts at 0, which also avoids a
        // division by zero.
        const float position = contents.CurrentStepBoxTier <= 0 || count <= 1
                                   ? 0.0f
                                   : static_cast<float>(contents.CurrentStepBoxTier - 1) / (count - 1);
        // A current tier of 7 with 5 views would give 6 / 4 = 1.5, which the clamp cuts to 1.
        ContentScroller->SetValue(std::clamp(position, 0.0f, 1.0f), false);
    }
}

// The views' buy buttons all lead here without naming their tier, and the store receives the whole
// offer. This works because Init leaves only the available tier's button both shown and
// interactable.
void TieredIAPPopup::OnBuyItem() {
    StoreManager* store = Managers::Store();
    if (!store || !model) return;
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        model, navigation_,
        [this, alive](PurchasableItemResponse& reply) {
            if (alive.Alive()) OnTieredIAPPurchase(reply);
        },
        1, -1, this, false, false);
}

// Records the outcome and leaves the redraw to the next OnShow. A failed reply clears the flag, so
// that showing neither fetches the offer nor plays an unlock.
void TieredIAPPopup::OnTieredIAPPurchase(PurchasableItemResponse& response) {
    unlockNextTier = response.Response && response.Response->Result;
    if (!unlockNextTier || !model || !model->Contents) return;
    // With 3 tiers, a current tier of 3 or more means none is left to buy. The tier is read from
    // the offer held here, not from the reply.
    if (CurrentTier(*model) >= static_cast<int>(model->Contents->StepBoxTiers.size())) Hide();
}

void TieredIAPPopup::OnShow() {
    Popup::OnShow();
    // Without a successful purchase the row that Init drew is kept as it is.
    if (!unlockNextTier || !model) return;
    const StoreManager* store = Managers::Store();
    // The store's present record of the offer brings in the new current tier. If the store no
    // longer finds the item, the old record stays and is drawn again.
    if (auto current = store ? store->GetStoreItemByID(model->ItemID) : nullptr) model = std::move(current);
    RefreshTiers();
}

void TieredIAPPopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Exit, model.get());
}

namespace {

using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

engine::SlicedSprite& Panel(GameObject& object, const char* sprite, engine::Vector2 pixels) {
    auto& panel = object.AddComponent<engine::SlicedSprite>();
    panel.SetSpriteName(sprite);
    panel.SetDimensions(pixels);
    return panel;
}

GameObject& Marker(GameObject& parent, const char* name, const char* sprite, engine::Vector3 at, engine::Vector2 size) {
    GameObject& object = Child(name, parent, at);
    object.AddComponent<engine::SpriteView>(sprite).SetSize(size);
    return object;
}

// Fills the handles that the view's Init and UnlockTier work on. Parts are created without regard
// to status, since Init decides which of them show.
void BuildView(GameObject& root) {
    auto& view = root.AddComponent<TieredIAPView>();
    GameObject& glow = Marker(root, "BackgroundGlow", "tier_glow", {}, {3.4f, 5.7f});
    view.BackgroundGlow = glow.handle();
    // Panels are sized in pixels and kSize in scene units, at 100 to 1: 320 by 560 here matches
    // 3.2 by 5.6 there, so a change to one needs the other.
    view.MainPanel = &Panel(root, view.BluePanelTexture.c_str(), {320, 560});
    GameObject& title = Child("TitlePanel", root, {0, 2.4f, 0});
    view.TitlePanel = &Panel(title, view.BluePanelTexture.c_str(), {300, 70});
    view.TierTitleLabel = &Text(title, "TierTitle", "Tier");
    // If the scroller cannot be created, ContentScroller stays empty and Init leaves out the
    // tier's contents.
    if (GameObject* list = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &root)) {
        list->SetName("ContentScroller");
        list->transform().SetLocalPosition({0, 0.2f, 0});
        list->transform().SetLocalScale({0.45f, 0.45f, 1});
        view.ContentScroller = list->GetComponent<BundleContentScroller>();
    }
    GameObject& buy = Child("BuyButton", root, {0, -2.3f, 0});
    view.BuyButton = buy.handle();
    view.BuyButtonSprite = &Panel(buy, view.GreenButtonTexture.c_str(), {240, 70});
    view.BuyButtonItem = &Tappable(buy, {2.4f, 0.7f});
    // As a child of the buy button, the cost disappears with it once the tier is purchased.
    view.CostDisplays.emplace_back(&ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy)));
    view.PurchasedImage = Marker(root, "PurchasedImage", "tier_purchased", {0, -1.2f, -0.01f}, {1.0f, 1.0f}).handle();
    GameObject& purchased = Marker(root, "PurchasedButton", "button_disabled", {0, -2.3f, 0}, {2.4f, 0.7f});
    Text(purchased, "Label", "Purchased");
    view.PurchasedButton = purchased.handle();
    GameObject& lock = Marker(root, "LockedImage", "tier_locked", {0, -1.2f, -0.01f}, {1.0f, 1.0f});
    view.LockedImage = lock.handle();
    GameObject& lockAnimation = Child("FeatureLock", root, {0, -1.2f, 0});
    auto& animator = lockAnimation.AddComponent<engine::Animator>();
    // The state must carry the name that PlayUnlockWhenReady plays.
    animator.AddState(TieredIAPView::kUnlockState, 1.0);
    view.FeatureLockAnimator = &animator;
    // A ribbon's place in this list is its style number, so the order matters: style 0 takes
    // Ribbon0 and style 1 takes Ribbon1. They can share one position because Init shows at most
    // one.
    for (const char* name : {"Ribbon0", "Ribbon1"}) {
        // Under the title, inside the scroller's view.
        GameObject& ribbon = Child(name, root, {0.8f, 1.75f, -0.01f});
        RibbonReferences references;
        references.Loader = &ribbon.AddComponent<AssetPrefab>();
        references.Label = &Text(ribbon, "Label");
        view.Ribbons.push_back(references);
    }
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<TieredIAPPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.0f, 7.4f});
    popup.TitleLabel = &Text(root, "TitleLabel", {}, {0, 3.3f, 0});
    popup.DescriptionLabel = &Text(root, "DescriptionLabel", {}, {0, 2.8f, 0});
    GameObject& scroll = Child("ContentScroller", root, {0, -0.3f, 0});
    auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({10.4f, 5.8f});
    // Two and a half tiers in view: longer lists scroll.
    area.SetVisibleLength(8.0f);
    // The row hangs from its upper-left corner: half a tier up centres the tiers in the scroller.
    GameObject& content = Child("ContentContainer", scroll, {-5.0f, TieredIAPView::kSize.y / 2, 0});
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    // Three tiers need 3 times 3.2 plus 2 gaps of 0.2, which is 10.0 and already more than the
    // visible length of 8.0.
    layout.spacing = 0.2f;
    area.SetContent(&content);
    popup.ContentScroller = &area;
    popup.ContentContainer = &layout;
    popup.LeftMask = Child("LeftMask", root, {-5.4f, -0.3f, 0}).handle();
    popup.RightMask = Child("RightMask", root, {5.4f, -0.3f, 0}).handle();
    GameObject& close = Child("CloseButton", root, {5.1f, 3.3f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

}  // namespace

void TieredIAPView::RegisterTemplate() {
    // BuildView creates a scroller from these templates, so they are registered along with the
    // view.
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, &BuildView);
}

void TieredIAPPopup::RegisterTemplate() {
    // RefreshTiers creates its views from this template by name; without it the row would stay
    // empty.
    TieredIAPView::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
