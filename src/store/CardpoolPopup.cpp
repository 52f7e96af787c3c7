/*
 * Runs the popup that sells draws from a card pool: it shows the offer, its countdown and the
 * pool's progress, and starts purchases. Init stores the model and picks the full or the highlight
 * display, and OnAfterShow then fills the strip of whichever was picked. A STORE_PURCHASE message
 * for the same item refreshes the model from the store, and SHOW_CARD_INFO opens a card popup that
 * this one owns. The loadCards flag carries state between showings: it decides whether the next
 * one rebuilds the strip. Asynchronous callbacks hold a lifetime watch, since the popup may be
 * gone when they run.
 */
#include "store/CardpoolPopup.h"

#include <algorithm>

#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "store/CardpoolItemList.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "store/SaleBundleListPopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// A function-local static is constructed on first use, so an opener can be set from other start-up
// code whatever the initialization order. It is empty until SetPrizeCardOpener is called.
CardpoolPopup::PrizeCardOpener& PrizeCardOpenerSlot() {
    static CardpoolPopup::PrizeCardOpener opener;
    return opener;
}

template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// A GameObject handle picks this plain overload over the template above, which needs a component
// that has a gameObject(). Both ignore an empty handle, so callers need not check for missing
// parts.
void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives 0 when there is no clock.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

void Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
}

}  // namespace

void CardpoolPopup::SetPrizeCardOpener(PrizeCardOpener opener) {
    PrizeCardOpenerSlot() = std::move(opener);
}

// Depends on the flag set by SetHighlightItem, so that must run before the strip is filled. The
// result may be null.
CardpoolItemList* CardpoolDisplay::CurrentPool() const {
    return _showHighlightCard ? _highlightCardPool.get() : _fullCardPool.get();
}

// A null item selects the full display. Otherwise the item's ID is also used as the card's ID, to
// find the card, the owned copy and the number of fragments held. If the card is not in the
// catalogue, the highlight display stays up without its card details filled in.
void CardpoolDisplay::SetHighlightItem(const std::shared_ptr<ServiceItemData>& fragmentItem) {
    _showHighlightCard = fragmentItem != nullptr;
    SetShown(_fullDisplayRoot, !_showHighlightCard);
    SetShown(_highlightDisplayRoot, _showHighlightCard);
    if (!fragmentItem) return;
    const CardManager* catalogue = Managers::Card();
    const int cardID = fragmentItem->ItemID;
    auto card = catalogue ? catalogue->GetCardByID(cardID) : nullptr;
    if (!card) {
        SLog::Data::Warn("The card pool's highlighted card " + std::to_string(cardID) + " is not in the catalogue");
        return;
    }
    if (_fragmentIcon) _fragmentIcon->initialize(card);
    const DeckManager* decks = Managers::Deck();
    const auto owned = decks ? decks->GetMythicCardById(cardID) : std::nullopt;
    int maximum = 0;
    // The bar's maximum is the cost of the next level: an owned card at level 3 asks for the cost
    // from 3 to 4, and a card not owned for the cost from 0 to 1.
    if (owned) {
        maximum = catalogue->GetCardUpgradeCost(card->Rarity, owned->Level, owned->Level + 1);
        if (_highlightCard) _highlightCard->Initialize(owned->UnitIndex, CardView::CardStatus::offScreen, 0);
    } else {
        maximum = catalogue->GetCardUpgradeCost(card->Rarity, 0, 1);
        if (_highlightCard) _highlightCard->Initialize(card, 1);
    }
    if (_progressBar) {
        _progressBar->MaxValue(static_cast<float>(maximum));
        const ItemManager* items = Managers::Items();
        // The value is the number of fragments held, so 12 fragments against a cost of 20 give 12
        // of 20. Without an item manager it is 0.
        _progressBar->Value(static_cast<float>(items ? items->GetNumItem(fragmentItem->ItemID) : 0));
    }
}

// Both listeners capture this, so they are registered with the popup's lifetime watch, and their
// handles are kept for removal in OnDestroy.
void CardpoolPopup::Awake() {
    Popup::Awake();
    const engine::LifetimeWatch alive = Watch();
    purchaseListener_ = Messenger::AddListener<std::shared_ptr<ServiceStoreItemData>>(
        "STORE_PURCHASE", alive, [this](const std::shared_ptr<ServiceStoreItemData>& item) { updateItem(item); });
    cardInfoListener_ =
        Messenger::AddListener<CardView*>("SHOW_CARD_INFO", alive, [this](CardView* view) { ShowInfoPopup(view); });
}

void CardpoolPopup::OnDestroy() {
    Messenger::RemoveListener("STORE_PURCHASE", purchaseListener_);
    Messenger::RemoveListener("SHOW_CARD_INFO", cardInfoListener_);
    // The card popup is kept when it hides, so it has to be destroyed here with its owner or it
    // would be left behind.
    if (cardInfoPopup) engine::Destroy(&cardInfoPopup->gameObject());
    Popup::OnDestroy();
}

// SetItem comes first because the highlight and the tracking both read the model it stores. The
// highlight is chosen here and not in SetItem, so a refresh after a purchase does not change which
// display is used.
CardpoolPopup& CardpoolPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigationData) {
    Popup::Init();
    _navigationData = std::move(navigationData);
    SetItem(std::move(item));
    _cardPool.SetHighlightItem(model && model->Contents ? model->Contents->MythicBonusItem() : nullptr);
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Navigate, model.get());
    return *this;
}

// Called by Init and again by updateItem, so it sets each button's visibility both ways instead of
// relying on the template's state. A null item clears the model and leaves the display as it was.
void CardpoolPopup::SetItem(std::shared_ptr<ServiceStoreItemData> item) {
    model = std::move(item);
    if (!model) return;
    if (!model->Contents) SLog::Data::Warn("The card pool " + model->Name + " has no contents");
    // The conditional yields a temporary shared pointer whose life the reference extends, so the
    // discount stays alive to the end of the function.
    const auto& discount = model->Contents ? model->Contents->BoxDiscount : nullptr;
    const bool multiple = discount && discount->Contents && discount->Contents->BuyMultiple;
    // Only x changes: the buy button moves aside for a second button when there is a discount, and
    // returns to the middle when there is none.
    if (BuyButton) {
        engine::Vector3 at = BuyButton->transform().localPosition();
        at.x = discount ? kDiscountBuyX : 0;
        BuyButton->transform().SetLocalPosition(at);
    }
    // At most one of these two shows, which matters because the template puts them at the same
    // spot. A discount bought in multiples gets the multi-buy button, any other discount gets the
    // offer button, and no discount hides both.
    SetShown(DiscountButton, discount && !multiple);
    SetShown(MultiBuyButton, multiple);
    if (multiple) {
        // A MultiAmount of 10 gives "Buy x10" in the untranslated text.
        const std::string text = LocalizationUtil::LocalizeUI("Buy") + " x" + std::to_string(discount->Contents->MultiAmount);
        for (const auto& label : MultiBuyText)
            if (label) label->SetText(text);
        for (const auto& display : MultiBuyCostDisplays)
            if (display) display->ShowCost(*discount);
    }
    // The total stays hidden until loadCardPool has counted the pool.
    SetShown(TotalProgressText, false);
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(*model);
    if (Prefab && model->PopupBannerAssetPrefab)
        Prefab->LoadAsset(model->PopupBannerAssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                          std::string(AssetPrefab::DefaultLoadingPath));
    if (TitleText) {
        TitleText->SetText(model->Name);
        // The label is at least 5 wide and centred on its origin, and the frame takes 100 units
        // for each label unit. A title 7 wide gets a rect from -3.5 to 3.5 and a frame of 700,
        // while one 3 wide gets the minimums of 5 and 500.
        const float width = TitleText->preferredWidth();
        engine::Rect rect = TitleText->rect();
        rect.width = std::max(width, 5.0f);
        rect.x = -rect.width / 2;
        TitleText->SetRect(rect);
        if (TitleFrame) TitleFrame->SetDimensions({std::max(width * 100, 500.0f), TitleFrame->dimensions().y});
    }
    elapsedTime = 0;
    // An end time already passed, or an EndTime of 0, is clamped to 0, which also keeps Update
    // idle.
    timeRemaining = static_cast<std::int32_t>(std::max<std::int64_t>(model->EndTime - Now(), 0));
    showTimeRemaining();
}

// An EndTime of 0 means the offer has no end, so the label is hidden instead of showing an expired
// countdown.
void CardpoolPopup::showTimeRemaining() {
    const bool ends = model && model->EndTime > 0;
    SetShown(TimeRemainingText, ends);
    if (ends && TimeRemainingText)
        ScreenUtil::ShowCountdown(TimeRemainingText.get(), timeRemaining, LocalizationUtil::LocalizeUI("Ended"), {},
                                  true, true);
}

// Redraws about once a second. The remaining time is read from the clock again rather than counted
// down, so frame timing cannot make it drift.
void CardpoolPopup::Update() {
    if (timeRemaining <= 0 || !model) return;
    elapsedTime += static_cast<float>(engine::Time::deltaTime());
    if (elapsedTime <= 1) return;
    timeRemaining = static_cast<std::int32_t>(model->EndTime - Now());
    // Taking off one second instead of resetting to zero keeps the fraction: 1.02 leaves 0.02
    // towards the next step. When the time runs out, the redraw below still happens once before
    // the guard at the top stops further work.
    elapsedTime -= 1;
    showTimeRemaining();
}

// PopAnimation stays at None until HidePopup or ShowDiscountBoxPopup sets PopSettle again.
void CardpoolPopup::OnAfterShow() {
    Popup::OnAfterShow();
    PopAnimation = TPopAnimation::None;
    loadCardPool();
}

// ShowInfoPopup clears loadCards, so a showing that follows a look at a card keeps the strip
// already built. A model without contents still passes an empty list on, which clears the strip.
void CardpoolPopup::loadCardPool() {
    if (!loadCards || !model) return;
    std::vector<std::shared_ptr<ServiceBoxPoolData>> entries;
    CardpoolItemList::Counts current, maximum;
    int total = 0, collected = 0;
    if (const StoreOfferContents* contents = model->Contents.get()) {
        for (const auto& entry : contents->BoxPool) {
            if (!entry) {
                SLog::Data::Warn("The card pool " + model->Name + " has an empty entry");
                continue;
            }
            maximum[entry->ID] = entry->Count;
            total += entry->Count;
            // An entry with no recorded progress counts as 0. For two entries with counts of 3 and
            // 5, and progress of 2 on the first alone, the text reads "Collected: 2/8".
            const auto got = contents->BoxProgress.find(entry->ID);
            const int have = got != contents->BoxProgress.end() ? got->second : 0;
            current[entry->ID] = have;
            collected += have;
            entries.push_back(entry);
        }
    }
    // Both tables are passed, which is what makes the tiles show their bars. The strip may be
    // null, and the total below is still updated then.
    if (CardpoolItemList* pool = _cardPool.CurrentPool()) pool->SetItems(std::move(entries), current, maximum);
    if (total > 0 && TotalProgressText)
        TotalProgressText->SetText(LocalizationUtil::LocalizeUI("Collected:") + " " + std::to_string(collected) + "/" +
                                   std::to_string(total));
    SetShown(TotalProgressText, total > 0);
}

// The message's item serves only to match the ID; the data shown comes from the store's current
// record. Purchases of other items are ignored, and the old model stays if the store no longer has
// the item.
void CardpoolPopup::updateItem(const std::shared_ptr<ServiceStoreItemData>& item) {
    if (!item || !model || item->ItemID != model->ItemID) return;
    const StoreManager* store = Managers::Store();
    auto current = store ? store->GetStoreItemByID(model->ItemID) : nullptr;
    if (!current) return;
    // The strip is rebuilt by the next showing.
    SetItem(std::move(current));
}

// Without a tab control, the first scroller is the one shown.
void CardpoolPopup::OnTabChange() {
    const int selected = Tabs ? Tabs->selectedIndex() : 0;
    for (std::size_t i = 0; i < Scrollers.size(); ++i)
        if (Scrollers[i]) Scrollers[i]->SetActive(static_cast<int>(i) == selected);
}

// Tells the player why a purchase cannot go ahead, so callers just return on false. A cost ID of 0
// means no item is charged and passes at once. Without an item manager the cost counts as not
// covered.
bool CardpoolPopup::CanAfford(const ServiceStoreItemData& item) {
    if (item.ItemCostID == 0) return true;
    const ItemManager* items = Managers::Items();
    if (items && items->GetNumItem(item.ItemCostID) >= item.ItemCostAmount) return true;
    const auto currency = items ? items->GetItem(item.ItemCostID) : nullptr;
    std::string text = LocalizationUtil::LocalizeMessage(kNotEnoughTickets, "Not Enough Challenge Currency Shop Message");
    const std::string plural = currency ? currency->NamePlural() : std::string();
    // The search resumes after the inserted name, so a name that itself contained "{x}" could not
    // make this loop forever.
    for (std::size_t at = text.find("{x}"); at != std::string::npos; at = text.find("{x}", at + plural.size()))
        text.replace(at, 3, plural);
    Message(text);
    return false;
}

// Touch is switched off until the reply arrives, so a second tap cannot start another purchase
// meanwhile. Success hides the popup, while a failed reply leaves it open and usable.
void CardpoolPopup::Buy(std::shared_ptr<ServiceStoreItemData> item, bool multiple) {
    StoreManager* store = Managers::Store();
    if (!store || !item) return;
    IsTouchEnabled(false);
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        std::move(item), _navigationData,
        [this, alive](PurchasableItemResponse& reply) {
            // This check must come before any use of this, because the popup can be destroyed
            // while the purchase is under way.
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, -1, this, false, multiple);
}

void CardpoolPopup::OnBuyItem() {
    if (!model || !CanAfford(*model)) return;
    Buy(model, false);
}

// Takes its own shared pointer to the discount, and checks the discount's price rather than the
// pool's.
void CardpoolPopup::OnMultiBuyItem() {
    const auto discount = model && model->Contents ? model->Contents->BoxDiscount : nullptr;
    if (!discount || !CanAfford(*discount)) return;
    Buy(discount, true);
}

// Opens the discount in a list popup if the pool's contents ask for a reward list, and otherwise
// in a single-item popup. Setting loadCards makes the strip rebuild when this popup is shown
// again.
void CardpoolPopup::ShowDiscountBoxPopup() {
    const auto discount = model && model->Contents ? model->Contents->BoxDiscount : nullptr;
    PopupManager* popups = Managers::Popup();
    if (!discount || !popups) return;
    PopAnimation = TPopAnimation::PopSettle;
    loadCards = true;
    Popup* opened = nullptr;
    if (model->Contents->DisplayRewardList) {
        if (auto* list = popups->Load<SaleBundleListPopup>()) {
            list->Init(discount, _navigationData, "");
            opened = list;
        }
    } else if (auto* sale = popups->Load<SaleItemPopup>()) {
        sale->Init(discount, _navigationData, "");
        opened = sale;
    }
    if (!opened) return;
    const engine::LifetimeWatch alive = Watch();
    // Touch returns to this popup when the opened one hides. The watch is needed because the
    // opened popup keeps this callback and may outlast its creator.
    opened->OnHideEvent.push_back([this, alive](Popup&) {
        if (alive.Alive()) IsTouchEnabled(true);
    });
    opened->Show();
}

// A card ID of 0 means there is no bonus card, and the offer's description is shown instead.
// Without a registered opener the tap is only logged.
void CardpoolPopup::ShowBonusCardPopup() {
    if (!model) return;
    const int card = model->Contents ? model->Contents->BoxRewardCardID : 0;
    if (card == 0) {
        Message(model->Desc);
        return;
    }
    const PrizeCardOpener& opener = PrizeCardOpenerSlot();
    if (!opener) {
        SLog::Default::Warn("No prize card popup to show the completion bonus card in");
        return;
    }
    opener(card, LocalizationUtil::LocalizeMessage("Completion Bonus", "Completion Bonus Title"),
           LocalizationUtil::LocalizeMessage("Complete your collection and receive this bonus card!",
                                             "Completion Bonus Message"));
}

// When one of the two texts is empty the other is returned alone, so the blank line appears only
// between two real texts.
std::string CardpoolPopup::HelpMessage() const {
    if (!model) return {};
    if (model->HelpText.empty()) return model->DropRateData;
    if (model->DropRateData.empty()) return model->HelpText;
    return model->HelpText + "\n\n" + model->DropRateData;
}

void CardpoolPopup::ShowHelpMessage() {
    Message(HelpMessage());
}

// The close button's way out: it restores the settle animation and makes the next showing rebuild
// the strip, undoing what ShowInfoPopup set.
void CardpoolPopup::HidePopup() {
    PopAnimation = TPopAnimation::PopSettle;
    loadCards = true;
    Hide();
}

// Sends the same message as a tapped tile, so the highlighted card reaches ShowInfoPopup through
// the listener as the others do.
void CardpoolPopup::ShowHighlightCardDetails() {
    if (CardView* card = _cardPool.HighlightCard()) Messenger::Broadcast<CardView*>("SHOW_CARD_INFO", card);
}

void CardpoolPopup::ShowInfoPopup(CardView* view) {
    // Only while this popup is the one shown: a hidden one must not open a card over another.
    if (!view || !IsVisible()) return;
    PopAnimation = TPopAnimation::None;
    loadCards = false;
    PopupManager* popups = Managers::Popup();
    // The card popup is loaded on first use and reused after that. DontDestroyOnHide is what keeps
    // it alive between uses, and OnDestroy disposes of it.
    if (!cardInfoPopup && popups) {
        if (CardInfoPopup* info = popups->Load<CardInfoPopup>(CardInfoPopupPrefab)) {
            info->DontDestroyOnHide = true;
            cardInfoPopup = info;
        }
    }
    if (!cardInfoPopup) return;
    // The record is made up from the view's card ID and level, so a card the player does not own
    // can be shown too.
    auto record = std::make_shared<ServiceCardData>(view->CardID(), view->Level(), 0, 0, false);
    cardInfoPopup->Init(record, view, std::nullopt, std::nullopt, false);
    cardInfoPopup->Show();
}

// Tracks the exit with the same navigation data that Init sent on entry.
void CardpoolPopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Exit, model.get());
}

namespace {

using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// Makes a horizontal scroll area with its list and loading wheel. The content starts at the left
// edge, at -5 for a width of 10, because the list lays its tiles out rightwards from 0. The wheel
// hangs on the area and not on the content, so it does not scroll with the tiles, and Build
// switches it on and off.
CardpoolItemList& Strip(GameObject& parent, const char* name, engine::Vector3 at, float width) {
    GameObject& object = Child(name, parent, at);
    auto& area = object.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({width, 3.2f});
    area.SetVisibleLength(width);
    GameObject& content = Child("Content", object, {-width / 2, 0, 0});
    area.SetContent(&content);
    auto& list = object.AddComponent<CardpoolItemList>();
    list.ScrollPane = &area;
    GameObject& loading = Child("Loading", object);
    loading.AddComponent<engine::SpriteView>("load_wheel").SetSize({0.8f, 0.8f});
    list.Loading = loading.handle();
    loading.SetActive(false);
    return list;
}

// The click handler copies the member pointer but refers to the popup itself, which sits on the
// root above the button. Pass a null label for a button that will carry a price; the caller then
// adds the cost display to the returned object.
GameObject& Button(GameObject& root, CardpoolPopup& popup, const char* name, engine::Vector3 at, const char* label,
                   void (CardpoolPopup::*action)()) {
    GameObject& button = Child(name, root, at);
    engine::Sliced(button.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.2f, 0.8f});
    Tappable(button, {2.2f, 0.8f}).onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
    // A labelled button carries no price: its label stands in its middle.
    if (label) Text(button, "Label", label, {0, 0, 0});
    return button;
}

// Builds the tree and wires its parts into the popup's handles. What depends on the offer, such as
// the button positions, the texts and the choice of display, is left for SetItem and
// SetHighlightItem to settle.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<CardpoolPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.0f, 7.4f});
    GameObject& title = Child("Title", root, {0, 3.3f, 0});
    auto& frame = title.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName("title_frame");
    frame.SetDimensions({500, 70});
    popup.TitleFrame = &frame;
    popup.TitleText = &Text(title, "TitleText");
    popup.Prefab = &Child("Banner", root, {0, 2.2f, 0}).AddComponent<AssetPrefab>();
    popup.TimeRemainingText = &Text(root, "TimeRemainingText", {}, {3.6f, 2.6f, 0});
    popup.TotalProgressText = &Text(root, "TotalProgressText", {}, {-3.6f, 2.6f, 0});

    GameObject& scrollers = Child("Collection", root);
    // This is the single scroller, and no tab control is set here, so OnTabChange would show it as
    // index 0.
    popup.Scrollers.emplace_back(scrollers.handle());
    GameObject& full = Child("FullDisplay", scrollers, {0, 0.4f, 0});
    popup._cardPool._fullDisplayRoot = full.handle();
    popup._cardPool._fullCardPool = &Strip(full, "CardPool", {}, 10.0f);
    GameObject& highlight = Child("HighlightDisplay", scrollers, {0, 0.4f, 0});
    popup._cardPool._highlightDisplayRoot = highlight.handle();
    // The strip is narrower and shifted right: 7 wide at 1.5 it spans -2 to 5, against -5 to 5 for
    // the full one, which leaves the left side to the card and its fragments.
    popup._cardPool._highlightCardPool = &Strip(highlight, "CardPool", {1.5f, 0, 0}, 7.0f);
    GameObject& cardSlot = Child("HighlightCard", highlight, {-3.8f, 0.3f, 0});
    if (GameObject* card = CardView::instantiateCard(&cardSlot)) {
        card->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
        popup._cardPool._highlightCard = card->GetComponent<CardView>();
        // The tap is wired only if both the card and its button exist; without them the rest of
        // the highlight display still works.
        if (engine::Button* tap = popup._cardPool._highlightCard ? popup._cardPool._highlightCard->UIItem() : nullptr)
            tap->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowHighlightCardDetails(); });
    }
    GameObject& fragment = Child("FragmentIcon", highlight, {-4.6f, -1.4f, 0});
    popup._cardPool._fragmentIcon = &fragment.AddComponent<CardFragment>();
    GameObject& progress = Child("FragmentProgress", highlight, {-3.4f, -1.4f, 0});
    auto& bar = progress.AddComponent<UIProgressBar>();
    auto& fill = Child("Fill", progress).AddComponent<engine::SlicedSprite>();
    fill.SetSpriteName("progress_fill");
    // The fill art is white, for its tint.
    fill.SetColor({0.3f, 0.65f, 0.95f, 1});
    bar.slicedSpriteBar = &fill;
    bar.progressText = &Text(progress, "ProgressText");
    popup._cardPool._progressBar = &bar;
    highlight.SetActive(false);

    GameObject& buy = Button(root, popup, "BuyButton", {0, -2.9f, 0}, nullptr, &CardpoolPopup::OnBuyItem);
    popup.BuyButton = buy.handle();
    popup.CostDisplays.emplace_back(&ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy)));
    GameObject& multi = Button(root, popup, "MultiBuyButton", {-2.4f, -2.9f, 0}, nullptr, &CardpoolPopup::OnMultiBuyItem);
    popup.MultiBuyButton = multi.handle();
    popup.MultiBuyText.emplace_back(&Text(multi, "MultiBuyText", {}, {0, 0.25f, 0}));
    popup.MultiBuyCostDisplays.emplace_back(&ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", multi, {0, -0.15f, 0})));
    // Stands at the same place as the multi-buy button; SetItem never shows both.
    GameObject& discount = Button(root, popup, "DiscountButton", {-2.4f, -2.9f, 0}, "Offer", &CardpoolPopup::ShowDiscountBoxPopup);
    popup.DiscountButton = discount.handle();
    Button(root, popup, "BonusButton", {3.6f, -2.9f, 0}, "Bonus", &CardpoolPopup::ShowBonusCardPopup);
    GameObject& help = Child("HelpButton", root, {-4.9f, 3.3f, 0});
    Tappable(help, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowHelpMessage(); });
    Text(help, "Label", "?");
    GameObject& close = Child("CloseButton", root, {4.9f, 3.3f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.HidePopup(); });
    Text(close, "Label", "X");
}

}  // namespace

// The tile templates come along because the strips make their tiles by name, and that call also
// registers the card templates which BuildPopup needs for the highlighted card.
void CardpoolPopup::RegisterTemplate() {
    CardpoolItem::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
