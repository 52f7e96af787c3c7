/*
 * Shows one step-box offer at its current tier and follows that tier as it advances. Init stores
 * the shared offer record and draws it; OnShow asks the store for a newer one, redraws if the tier
 * has moved on, then starts coroutines for the countdown and the two previews. The drawing methods
 * and coroutines read the same model pointer, so replacing it switches them all to the new record.
 * Taps on cards, items and buttons lead to info, message, pool and tier popups or to a purchase.
 * The functions at the end build the popup's template in code and wire its buttons to those
 * handlers.
 */
#include "store/StepBoxPopup.h"

#include <algorithm>
#include <cmath>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/StepBoxItemView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "core/VyxDebug.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StepBoxTierData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/StepBoxTiersPopup.h"
#include "store/StoreManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Empty handles are ignored, since a template part may have failed to build. This form reaches the
// object through its component; the overload below is the better match for a handle that already
// holds a GameObject.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a clock this gives 0, so an offer with an end time appears to have all of it left and
// the countdown doesn't close the popup.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Callers keep the returned reference, so the fallback is a static object and not a temporary. The
// reference into a real record lasts only as long as that record keeps its Contents.
const StoreOfferContents& ContentsOf(const ServiceStoreItemData& item) {
    static const StoreOfferContents none;
    return item.Contents ? *item.Contents : none;
}

// The current tier as drawn: within 1 to the number of tiers.
int DrawnTier(const StoreOfferContents& contents) {
    // With 5 tiers, a sent tier of 6 is drawn as 5 and a sent 0 as 1. An empty list must skip the
    // clamp, whose upper bound would fall below its lower one; the sent number then passes through
    // unchanged.
    const int count = static_cast<int>(contents.StepBoxTiers.size());
    return count > 0 ? std::clamp(contents.CurrentStepBoxTier, 1, count) : contents.CurrentStepBoxTier;
}

}  // namespace

// A null item leaves the popup without a model, and the methods that draw, buy or open pools then
// return early. The navigation record is taken over only once there is a model.
StepBoxPopup& StepBoxPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation) {
    Popup::Init();
    model = std::move(item);
    if (!model) return *this;
    VyxDebug::Assert(ContentsOf(*model).CurrentStepBoxTier > 0,
                     "The current step box tier should never be less than 1. Something could be wrong with the server data.");
    navigation_ = std::move(navigation);
    // The scroller gets its record before the redraw below, which asks it for one tier's contents.
    if (ContentScroller) ContentScroller->Init(model);
    // An offer without a name keeps the title text that the template was built with.
    if (!model->Name.empty() && PopupTitleLabel) PopupTitleLabel->SetText(model->Name);
    RefreshDynamicDisplayElements();
    // Tracking starts here with Navigate, and OnHide closes it with Exit on the same navigation
    // record.
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Navigate, model.get());
    return *this;
}

// Draws one card from the catalogue and makes a tap on it open the card's info. A card that the
// catalogue doesn't know is logged and its view hidden, so a stale picture can't stay on screen.
void StepBoxPopup::DrawChaseCard(CardView& view, int cardID, int level, int foilID, bool isFoil) {
    const CardManager* catalogue = Managers::Card();
    auto card = catalogue ? catalogue->GetCardByID(cardID) : nullptr;
    if (!card) {
        SLog::Data::Warn("The step box's card " + std::to_string(cardID) + " is not in the catalogue");
        view.gameObject().SetActive(false);
        return;
    }
    view.Initialize(card, level, false, false, false, false, 0, foilID, isFoil);
    if (engine::Button* tap = view.UIItem()) {
        // The same view is drawn again on each redraw and each step of the preview cycle. Without
        // removing this popup's listener first, they would pile up and one tap would run
        // OnCardClick several times.
        tap->onClick.RemoveListeners(*this);
        CardView* tapped = &view;
        tap->onClick.AddListener(*this, [this, tapped](engine::Vector2) { OnCardClick(*tapped); });
    }
}

// Rebuilds what depends on the tier, from Init and again when RefreshData finds a new one. The
// bar's value isn't set here: OnShow does that, because it needs the tier shown last to slide
// from.
void StepBoxPopup::RefreshDynamicDisplayElements() {
    if (!model) return;
    ++redraws_;
    const StoreOfferContents& contents = ContentsOf(*model);
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(*model);
    // A tier or maximum of 0 or less leaves the bar as it was. The placeholders stay in the text
    // for the bar to fill in.
    if (contents.CurrentStepBoxTier > 0 && contents.MaxStepBoxTier > 0 && TierBarProgress) {
        TierBarProgress->MaxValue(static_cast<float>(contents.MaxStepBoxTier));
        TierBarProgress->progressTextFormat = LocalizationUtil::LocalizeUI("Tier") + " {0}/{1}";
        TierBarProgress->Redraw();
    }
    // TierAt returns null for an offer without tiers. The banner is then emptied, as it is for a
    // tier without banner text, so that no earlier text remains.
    const StepBoxTierData* tier = stepbox::TierAt(*model, contents.CurrentStepBoxTier);
    if (ChaseLabel) ChaseLabel->SetText(tier && tier->BoxBannerText ? *tier->BoxBannerText : std::string());

    const auto& pair = contents.StepBoxChaseCards();
    // The chase reward has three forms, tried in this order: a pair of cards, a single card, an
    // item. An item ID of -1 means there is no item, and any other value rules out both card
    // forms. The branch taken shows its own part and hides the other two.
    if (contents.StepBoxChaseItem == -1 && pair.size() >= kChaseCards) {
        VyxDebug::Assert(pair.size() == kChaseCards, "More than {0} specific cards are being sent. Only the first {1} will be shown.",
                         kChaseCards, kChaseCards);
        SetShown(ChaseCardsParent, true);
        SetShown(ChaseCard, false);
        SetShown(ChaseItem, false);
        // Bounded by the views as well as by the pair size, so a template with fewer slots draws
        // fewer cards. Three sent cards still draw only the first two.
        for (std::size_t k = 0; k < kChaseCards && k < ChaseCards.size(); ++k)
            if (ChaseCards[k]) DrawChaseCard(*ChaseCards[k], pair[k].ID, pair[k].Level, pair[k].FoilID, pair[k].IsFoil);
    } else if (contents.StepBoxChaseItem == -1 && contents.StepBoxChaseCard) {
        SetShown(ChaseCard, true);
        SetShown(ChaseCardsParent, false);
        SetShown(ChaseItem, false);
        const StepBoxCardData& chase = *contents.StepBoxChaseCard;
        if (ChaseCard) DrawChaseCard(*ChaseCard, chase.ID, chase.Level, chase.FoilID, chase.IsFoil);
    } else if (contents.StepBoxChaseItem != -1) {
        SetShown(ChaseItem, true);
        SetShown(ChaseCardsParent, false);
        SetShown(ChaseCard, false);
        if (ChaseItem) {
            ChaseItem->initialize(contents.StepBoxChaseItem);
            // The tile keeps this callback, which holds a bare pointer to the popup. The watch
            // lets a tap that comes after the popup's end do nothing.
            const engine::LifetimeWatch alive = Watch();
            ChaseItem->SetOnTap([this, alive] {
                if (alive.Alive()) OnItemClick();
            });
        }
    }

    // With one pool empty, its preview is hidden. With both empty the first branch handles it and
    // hides the item tile too, since its visibility follows noItems.
    const bool noCards = contents.StepBoxCardPool.empty();
    const bool noItems = contents.StepBoxItemPool.empty();
    // Sets x to 0 and y to 0.1 but keeps z, so the drawing depth doesn't change. The item tile,
    // built at y -1.0 below the card, moves up this way when it stands alone.
    const auto centre = [](GameObject& object) {
        const engine::Vector3 at = object.transform().localPosition();
        object.transform().SetLocalPosition({0, 0.1f, at.z});
    };
    if (noCards && CyclingItem) {
        centre(CyclingItem->gameObject());
        SetShown(CyclingCard, false);
        SetShown(CyclingItem, !noItems);
    } else if (noItems && CyclingCard) {
        centre(CyclingCard->gameObject());
        SetShown(CyclingItem, false);
    }
    if (!noCards && CyclingCard) {
        const StepBoxCardData& first = contents.StepBoxCardPool.front();
        DrawChaseCard(*CyclingCard, first.ID, first.Level, first.FoilID, first.IsFoil);
    }
    if (!noItems && CyclingItem) CyclingItem->initialize(contents.StepBoxItemPool.front());
    // Both previews have just been drawn from the front of their pools, so the indices must return
    // to 0 or the next step would skip entries.
    cardIndex_ = itemIndex_ = 0;

    // The scroller gets the clamped tier, so a tier number beyond the list still shows the
    // contents of an existing one.
    if (ContentScroller) ContentScroller->RefreshStepBoxContent(DrawnTier(contents));
    if (TitleBackground && PopupTitleLabel) {
        // The label measures in world units and the frame in pixels, hence the factor. A title 200
        // pixels wide is raised to the minimum of 300 and gets 50 of padding, giving 350; one of
        // 400 gives 450.
        const float width = std::max(PopupTitleLabel->preferredWidth() * MessagePopup::kPixelsPerMeter, TITLE_WIDTH_MIN) +
                            TITLE_HORIZONTAL_PADDING;
        TitleBackground->SetDimensions({width, TitleBackground->dimensions().y});
    }
}

// Looks the offer up again by its ID and takes the store's record only if its tier differs from
// the one held. With the same tier, or when the store no longer has the offer, the old record
// stays and nothing is redrawn.
void StepBoxPopup::RefreshData() {
    const StoreManager* store = Managers::Store();
    if (!store || !model) return;
    auto current = store->GetStoreItemByID(model->ItemID);
    if (!current || ContentsOf(*current).CurrentStepBoxTier == ContentsOf(*model).CurrentStepBoxTier) return;
    model = std::move(current);
    RefreshDynamicDisplayElements();
}

// The order matters: the record is refreshed first, so the pools and the tier below come from the
// current offer, and old routines are stopped before new ones start.
void StepBoxPopup::OnShow() {
    Popup::OnShow();
    RefreshData();
    if (!model) return;
    // OnHide stops just the timer, so the preview loops of an earlier showing may still be
    // running. Starting more beside them would advance the previews twice per period.
    StopRoutines();
    const StoreOfferContents& contents = ContentsOf(*model);
    timer_ = StartCoroutine(TimerRoutine());
    if (!contents.StepBoxCardPool.empty()) cardCycle_ = StartCoroutine(CardCycleRoutine());
    if (!contents.StepBoxItemPool.empty()) itemCycle_ = StartCoroutine(ItemCycleRoutine());
    const int current = contents.CurrentStepBoxTier;
    if (TierBarProgress) {
        // The bar slides only forward from a tier shown earlier. On the first showing latestTier
        // is 0 and the bar goes straight to its value; after showing tier 2, a showing at tier 3
        // starts at 2 and moves to 3.
        if (latestTier <= 0 || latestTier >= current) {
            TierBarProgress->Value(static_cast<float>(current));
        } else {
            TierBarProgress->Value(static_cast<float>(latestTier));
            tierTween_ = StartCoroutine(TierBarProgress->ValueTo(static_cast<float>(current), 0.5f, 0.75f));
        }
    }
    // Stored after the comparison above, which needs the previous showing's tier.
    latestTier = current;
}

void StepBoxPopup::StopRoutines() {
    for (engine::RoutineHandle* routine : {&timer_, &cardCycle_, &itemCycle_})
        if (routine->IsRunning()) StopCoroutine(*routine);
}

// Ticks once a second. An end time of 0 or less means an offer without a limit: the label is
// hidden, but the loop goes on, because RefreshData may replace the model with one that has an
// end.
engine::Routine StepBoxPopup::TimerRoutine() {
    while (model) {
        if (model->EndTime > 0) {
            SetShown(TimeRemainingLabel, true);
            const std::int64_t left = model->EndTime - Now();
            ScreenUtil::ShowCountdown(TimeRemainingLabel.get(), left, LocalizationUtil::LocalizeUI("Ended"), {}, false,
                                      true);
            // Once the time is up, the store is asked to check its offers, the popup hides, and
            // the return keeps the loop from repeating both a second later.
            if (left <= 0) {
                if (StoreManager* store = Managers::Store()) store->CheckForItemUpdates();
                Hide();
                co_return;
            }
        } else {
            if (TimeRemainingLabel) TimeRemainingLabel->SetText({});
            SetShown(TimeRemainingLabel, false);
        }
        co_yield engine::WaitForSeconds(1);
    }
}

// Waits before the first step, because the redraw has already drawn entry 0. With three cards the
// index runs 0, 1, 2, 0. The pool is read again after each wait, since the model may have been
// replaced meanwhile; a reference held across the wait could point into a released record.
engine::Routine StepBoxPopup::CardCycleRoutine() {
    while (model) {
        co_yield engine::WaitForSeconds(kCycleSeconds);
        const auto& pool = ContentsOf(*model).StepBoxCardPool;
        // Continuing returns to the wait at the top, so an empty pool or a lost view doesn't turn
        // this into a loop without a pause.
        if (pool.empty() || !CyclingCard) continue;
        cardIndex_ = (cardIndex_ + 1) % static_cast<int>(pool.size());
        const StepBoxCardData& card = pool[static_cast<std::size_t>(cardIndex_)];
        DrawChaseCard(*CyclingCard, card.ID, 1, card.FoilID, card.IsFoil);
    }
}

// Works like the card cycle but keeps its own index, since the two pools can differ in length and
// must wrap separately.
engine::Routine StepBoxPopup::ItemCycleRoutine() {
    while (model) {
        co_yield engine::WaitForSeconds(kCycleSeconds);
        const auto& pool = ContentsOf(*model).StepBoxItemPool;
        if (pool.empty() || !CyclingItem) continue;
        itemIndex_ = (itemIndex_ + 1) % static_cast<int>(pool.size());
        CyclingItem->initialize(pool[static_cast<std::size_t>(itemIndex_)]);
    }
}

// The purchase carries the navigation record from Init, and passes this popup along. Without a
// store or a model the button does nothing.
void StepBoxPopup::OnClickBuyButton() {
    if (StoreManager* store = Managers::Store())
        if (model) store->BuyItem(model, navigation_, nullptr, 1, -1, this, false, false);
}

void StepBoxPopup::OnClickInfoButton() {
    PopupManager* popups = Managers::Popup();
    if (auto* tiers = popups && model ? popups->Load<StepBoxTiersPopup>() : nullptr) {
        tiers->Init(model);
        tiers->Show();
    }
}

// Level 0 tells ShowPools to list each card at its own level; the last argument puts cards first.
// The item preview's tap opens the same list with items first.
void StepBoxPopup::OnClickCyclingCard() {
    if (model) stepbox::ShowPools(*model, 0, true);
}

void StepBoxPopup::OnClickCyclingItem() {
    if (model) stepbox::ShowPools(*model, 0, false);
}

// The info popup is loaded on the first tap and kept for later ones, so its upgrade part needs
// turning off just once. If loading fails the tap is dropped, and the next one tries again.
void StepBoxPopup::OnCardClick(CardView& view) {
    PopupManager* popups = Managers::Popup();
    if (!InfoPopup && popups) {
        if (CardInfoPopup* info = popups->Load<CardInfoPopup>(CardInfoPopupPrefab)) {
            info->ShowUpgrade = false;
            InfoPopup = info;
        }
    }
    if (!InfoPopup) return;
    const int foilID = view.CardData() ? view.CardData()->FoilID : 0;
    // The info popup wants a card record, so one is made up from the view. Its level is 1 whatever
    // level the tapped view was drawn at; the foil ID falls back to 0 when the view has no card
    // data.
    auto record = std::make_shared<ServiceCardData>(view.CardID(), 1, 0, foilID, view.IsFoil());
    InfoPopup->Init(record, &view, std::nullopt, std::nullopt, false);
    InfoPopup->Show();
}

// An item called Key with a quantity of 5 reads "Key +5", then a blank line and its description.
void StepBoxPopup::OnItemClick() {
    const auto& item = ChaseItem ? ChaseItem->model() : nullptr;
    PopupManager* popups = Managers::Popup();
    if (!item || !popups) return;
    popups->Message(item->Name() + " +" + std::to_string(item->Quantity) + "\n\n" + item->Description(), {}, {}, 4, 0,
                    600, 208);
}

void StepBoxPopup::OnHide() {
    if (timer_.IsRunning()) StopCoroutine(timer_);
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Exit, model.get());
    Popup::OnHide();
}

namespace {

using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// The position and name go to a slot object and the scale to the card inside it. A null result
// leaves the popup's handle empty, which the drawing code checks for.
CardView* Card(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    GameObject& slot = Child(name, parent, at);
    GameObject* object = CardView::instantiateCard(&slot);
    if (!object) return nullptr;
    object->transform().SetLocalScale({scale, scale, scale});
    return object->GetComponent<CardView>();
}

StepBoxItemView* ItemTile(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject* object = engine::Templates::Instantiate(StepBoxItemView::kTemplate, &parent);
    if (!object) return nullptr;
    object->SetName(name);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale({0.6f, 0.6f, 1});
    return object->GetComponent<StepBoxItemView>();
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<StepBoxPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.0f, 7.4f});
    GameObject& title = Child("TitleBackground", root, {0, 3.3f, 0});
    auto& frame = title.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName("title_frame");
    // This is the narrowest size that the redraw can produce, 300 plus 50 of padding, so a short
    // title doesn't make the frame jump.
    frame.SetDimensions({350, 70});
    popup.TitleBackground = &frame;
    popup.PopupTitleLabel = &Text(title, "PopupTitleLabel", "Step Box");
    popup.TimeRemainingLabel = &Text(root, "TimeRemainingLabel", {}, {3.8f, 2.7f, 0});
    popup.ChaseLabel = &Text(root, "ChaseLabel", {}, {-3.0f, 2.5f, 0});

    GameObject& bar = Child("TierBar", root, {0, 2.5f, 0});
    auto& progress = bar.AddComponent<UIProgressBar>();
    auto& fill = Child("Fill", bar).AddComponent<engine::SlicedSprite>();
    fill.SetSpriteName("progress_fill");
    // The fill art is white, for its tint.
    fill.SetColor({0.3f, 0.65f, 0.95f, 1});
    progress.slicedSpriteBar = &fill;
    progress.progressText = &Text(bar, "TierText");
    progress.MinValue(0);
    popup.TierBarProgress = &progress;

    GameObject& chase = Child("Chase", root, {-3.6f, 0.4f, 0});
    popup.ChaseCard = Card(chase, "ChaseCard", {}, 0.45f);
    GameObject& pair = Child("ChaseCards", chase);
    popup.ChaseCardsParent = pair.handle();
    popup.ChaseCards.emplace_back(Card(pair, "ChaseCard1", {-0.7f, 0, 0}, 0.35f));
    popup.ChaseCards.emplace_back(Card(pair, "ChaseCard2", {0.7f, 0, 0}, 0.35f));
    // The pair and the chase item start hidden, leaving the single card as the visible form until
    // a redraw picks one.
    pair.SetActive(false);
    popup.ChaseItem = ItemTile(chase, "ChaseItem", {});
    if (popup.ChaseItem) popup.ChaseItem->gameObject().SetActive(false);

    GameObject& previews = Child("Previews", root, {3.6f, 0.4f, 0});
    popup.CyclingCard = Card(previews, "CyclingCard", {0, 0.9f, 0}, 0.3f);
    if (popup.CyclingCard)
        if (engine::Button* tap = popup.CyclingCard->UIItem())
            tap->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnClickCyclingCard(); });
    popup.CyclingItem = ItemTile(previews, "CyclingItem", {0, -1.0f, 0});
    if (popup.CyclingItem) popup.CyclingItem->SetOnTap([&popup] { popup.OnClickCyclingItem(); });

    // The scroller comes from a template of its own, which has to be registered before this
    // function runs.
    if (GameObject* list = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &root)) {
        list->SetName("ContentScroller");
        list->transform().SetLocalPosition({0, 0.2f, 0});
        list->transform().SetLocalScale({0.55f, 0.55f, 1});
        popup.ContentScroller = list->GetComponent<BundleContentScroller>();
    }

    GameObject& buy = Child("BuyButton", root, {0, -3.0f, 0});
    engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.6f, 0.8f});
    Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnClickBuyButton(); });
    popup.CostDisplays.emplace_back(&ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy)));
    GameObject& info = Child("TiersButton", root, {-4.4f, -3.0f, 0});
    info.AddComponent<engine::SpriteView>("button_info").SetSize({1.6f, 0.6f});
    Tappable(info, {1.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnClickInfoButton(); });
    Text(info, "Label", "Tiers");
    GameObject& close = Child("CloseButton", root, {5.1f, 3.3f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

}  // namespace

// BuildPopup instantiates item tiles and a content scroller, so their templates are registered
// along with this one. The scroller's comes through the tiers popup, whose own registration
// includes the bundle content templates.
void StepBoxPopup::RegisterTemplate() {
    StepBoxTiersPopup::RegisterTemplate();
    StepBoxItemView::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
