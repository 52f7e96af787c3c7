/*
 * Shows a long row of cards through a small pool of widgets that are reused as the strip scrolls.
 * Records gather in _cardData; RunOrderingPass sorts and filters them into _cardStacks, and
 * Refresh works out which stacks fall inside the container and has Lay place a widget for each.
 * Changes to the records mostly just mark the strip dirty, and the work is done in the next
 * Refresh. Positions all derive from _scrollX, the distance scrolled from the left end, and
 * _cardWidth, which is known only after Create has pooled a first widget.
 */
#include "cardviews/CardScrollerViewNew.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/FingerGesturesHelper.h"
#include "core/Managers.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UiDragItem.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// The tutorial's mark of an object it may highlight.
constexpr const char* kHighlightTag = "Highlight";

// Both numbers must agree: two copies of one card share a CardID but differ in UnitIndex.
bool SameCard(const ServiceCardData& a, const ServiceCardData& b) {
    return a.CardID == b.CardID && a.UnitIndex == b.UnitIndex;
}

}  // namespace

// --- Creation ---

void CardScrollerViewNew::Start() {
    Create();
}

// Runs its body once, whether Start or an earlier Refresh gets here first. The order inside
// matters: the first pooled widget gives the card width, the width gives the pool size, and the
// gestures are bound last because they go on the pooled widgets too.
void CardScrollerViewNew::Create() {
    if (_created) return;
    _created = true;
    Messenger::AddListener("TUTORIAL_ACTIVATED", this, &CardScrollerViewNew::StartTutorial);
    const PlayerManager* player = Managers::Player();
    // Stacking needs both the layout's flag and the player's setting, and without a player manager
    // it is off. The choice is made here once, so a later change of the setting does not reach a
    // strip that already exists.
    _stackingCards = _stackCards && player && player->StackDuplicateCardsSetting();
    _stackCards = _stackingCards;
    ComboableCardID = 0;

    _containerWidth = Size.x;
    _containerHeight = Size.y;
    _collider = gameObject().GetComponent<engine::BoxCollider>();
    if (!_collider) {
        auto& collider = gameObject().AddComponent<engine::BoxCollider>();
        collider.SetSize({_containerWidth, _containerHeight, 0});
        _collider = &collider;
    }

    std::vector<CardView*> existing = gameObject().GetComponentsInChildren<CardView>(true);
    for (CardView* view : existing) Pool(*view);
    if (existing.empty())
        if (CardView* view = NewPooledWidget()) Pool(*view);
    // The geometry is known once the first widget is pooled.
    const std::size_t poolSize =
        std::max(existing.size(), static_cast<std::size_t>(std::ceil(_containerWidth / _cardWidth)) + 1);
    // A strip 10 wide with cards 3 wide gets ceil(3.33) + 1 = 5 widgets. Scrolled to 2.5 it shows
    // stacks 0 to 4, which is the worst case, so no two visible stacks need the same widget. If a
    // widget can't be made the loop stops with a smaller pool rather than trying forever.
    while (_cardViews.size() < poolSize) {
        CardView* view = NewPooledWidget();
        if (!view) break;
        Pool(*view);
    }
    if (_stackingCards) {
        if (CardView* extra = NewPooledWidget()) {
            // Set up without joining _cardViews, because one more entry there would change which
            // widget CardAtIndex picks for each stack.
            SetUpPooledWidget(*extra);
            extra->gameObject().SetName(kExtraCardViewName);
            _extraCardViewFull = extra;
        }
    }

    _uiItem = gameObject().GetComponent<engine::Button>();
    if (_uiItem) {
        // The cards' own touch items lie over the strip's.
        _uiItem->SetPressesFromChildren(true);
        _uiItem->onClick.AddListener(*this, [this](engine::Vector2) { OnClick(); });
        _uiItem->onPress.AddListener(*this, [this](engine::Vector2) { OnPress(); });
        _uiItem->onRelease.AddListener(*this, [this](engine::Vector2) { OnRelease(); });
    } else {
        // Without a button on the strip, the same input arrives as tap, drag and swipe gestures.
        // The drag handler gets the finger before the start point, while OnDragBegin takes them
        // the other way round.
        for (engine::GameObject* target : GestureTargets()) {
            FingerGesturesHelper::OnObjectTap(target, [this](engine::Vector2 at) { OnTap(at); });
            FingerGesturesHelper::OnObjectDrag(
                target, [this](engine::Vector2 finger, engine::Vector2 start) { OnDragBegin(start, finger); },
                [this](engine::Vector2 finger, engine::Vector2 delta) { OnDragMove(finger, delta); },
                [this](engine::Vector2 finger) { OnDragEnd(finger); });
            FingerGesturesHelper::OnObjectSwipe(
                target, [this](engine::Vector2 start, engine::SwipeDirection direction, float velocity) {
                    OnSwipe(start, direction, velocity);
                });
        }
    }
    Messenger::AddListener("REFRESH_CARD_SCROLLER_DISPLAY", this, &CardScrollerViewNew::ForceRefresh);
}

CardView* CardScrollerViewNew::NewPooledWidget() {
    engine::GameObject* object =
        CardPrefab.empty()
            ? CardView::instantiateCard(&gameObject())
            : Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(CardPrefab, &gameObject());
    CardView* view = object ? object->GetComponent<CardView>() : nullptr;
    if (!view) SLog::Default::Error("CardScrollerViewNew | no card widget in template " + CardPrefab);
    return view;
}

// Brings a widget, whether found in the layout or newly made, to one common starting state. It is
// left inactive; Refresh turns it on when a stack needs it.
void CardScrollerViewNew::SetUpPooledWidget(CardView& view) {
    view.FragmentsVisible(ShowFragments);
    view.MasteryTokensVisible(ShowMasteryTokens);
    view.ScaleCardOnPress = true;
    view.CanShowMasteryStonesInsteadOfTokens(CanShowMasteryStonesInsteadOfTokens);
    engine::GameObject& object = view.gameObject();
    object.SetLayerRecursively(gameObject().layer());
    object.SetParent(&gameObject(), false);
    object.SetActive(false);
    object.transform().SetLocalScale({1, 1, 1});
    object.GetOrAddComponent<engine::DragItem>().SetEnabled(false);
    // A click on the card (as a headless run's tap gives) opens its details as a finger's tap does;
    // while the strip's touch is off the card refuses it.
    if (engine::Button* button = view.UIItem()) {
        button->SetInteractable(touchEnabled());
        // The listener holds a handle instead of a bare pointer, so a click that arrives after the
        // widget is gone does nothing.
        const engine::Handle<CardView> card = &view;
        button->onClick.AddListener(*this, [this, card](engine::Vector2 world) {
            if (CardView* c = card.get()) OnTap(engine::UICamera::WorldToTouch(c->gameObject(), world));
        });
    }
}

// The first widget pooled fixes the geometry for the whole strip, so all widgets are taken to be
// the same size. With a container 4 high and a collider 5 by 8, the scale is 4 / 8 = 0.5 and a
// slot is 5 * 0.5 * 1.03 = 2.575 wide, the 3% being the gap between cards. Without fitting, or
// with a collider of no height, the scale is 0.5.
void CardScrollerViewNew::Pool(CardView& view) {
    SetUpPooledWidget(view);
    if (_cardViews.empty()) {
        const engine::Vector3 size = view._collider ? view._collider->size() : engine::Vector3{1, 1, 0};
        _cardScale = ScaleCardsToFit && size.y > 0 ? _containerHeight / size.y : 0.5f;
        _cardWidth = size.x * _cardScale * 1.03f;
        // A widget without a width would make every slot the same point.
        if (_cardWidth <= 0) _cardWidth = 1;
        _maxSpeed = 20 * _cardWidth;
    }
    _cardViews.push_back(&view);
}

// The ray from the finger meets a card's collider before the strip's, so the cards pass their
// gestures on to the strip.
std::vector<engine::GameObject*> CardScrollerViewNew::GestureTargets() {
    std::vector<engine::GameObject*> targets{&gameObject()};
    for (const auto& view : _cardViews)
        if (view) targets.push_back(&view->gameObject());
    return targets;
}

void CardScrollerViewNew::StartTutorial() {
    for (const auto& view : _cardViews)
        if (view) view->gameObject().SetTag(kHighlightTag);
}

void CardScrollerViewNew::OnDestroy() {
    Messenger::RemoveListener("TUTORIAL_ACTIVATED", this, &CardScrollerViewNew::StartTutorial);
    Messenger::RemoveListener("REFRESH_CARD_SCROLLER_DISPLAY", this, &CardScrollerViewNew::ForceRefresh);
    for (engine::GameObject* target : GestureTargets()) {
        FingerGesturesHelper::OnObjectTap(target, nullptr);
        FingerGesturesHelper::OnObjectDrag(target, nullptr, nullptr, nullptr);
        FingerGesturesHelper::OnObjectSwipe(target, nullptr);
    }
    // InfoPopup sets DontDestroyOnHide on this popup, so hiding does not end it and the strip has
    // to destroy it itself.
    if (_InfoPopup) engine::Destroy(&_InfoPopup->gameObject());
    if (_uiItem) _uiItem->onInputUpdate.RemoveListener(_inputUpdateListener);
}

// --- Operations ---

void CardScrollerViewNew::Init(const std::vector<InventoryCard>& inventoryCards, bool reset) {
    // Each owned card becomes a record of its own, with its mastery values laid over the base
    // stats. Zero means no override: a mastery attack of 0 and health of 12 leaves the attack as
    // it was and sets the health to 12.
    CardList cards;
    cards.reserve(inventoryCards.size());
    for (const InventoryCard& owned : inventoryCards) {
        auto card = std::make_shared<ServiceCardData>(owned);
        if (owned.MasteryCurrentAttack != 0) card->Stats().Attack = owned.MasteryCurrentAttack;
        if (owned.MasteryCurrentHealth != 0) card->Stats().Health = owned.MasteryCurrentHealth;
        if (owned.MasteryCurrentSkills) card->Stats().Skills = *owned.MasteryCurrentSkills;
        cards.push_back(std::move(card));
    }
    Init(std::move(cards), reset);
}

void CardScrollerViewNew::Init(CardList cards, bool reset) {
    _cardData = std::move(cards);
    // New records are laid out again even where the scroll position stays.
    if (reset)
        ResetScroller();
    else
        MarkDirty();
}

// Returns to the left end and stops all movement. A call before the first widget is pooled works
// with a width not yet measured, but Pool sets _maxSpeed again once it knows the real one.
void CardScrollerViewNew::ResetScroller() {
    _scrollX = _lastScrollX = _scrollSpeed = 0;
    _isDragging = false;
    _maxSpeed = 20 * _cardWidth;
    MarkDirty();
}

// The old scroll position means nothing in a differently filtered row, so the strip starts again
// from the left.
void CardScrollerViewNew::CardFilter(std::shared_ptr<::CardFilter> filter) {
    _cardFilter = std::move(filter);
    ResetScroller();
}

// Scrolls back only when the order really changes. For cardsInFront, no value keeps the earlier
// list while an empty list clears it.
void CardScrollerViewNew::SortBy(SortOrder order, const std::optional<std::vector<UnitIndex>>& cardsInFront) {
    if (order != _sortOrder) ResetScroller();
    _sortOrder = order;
    if (cardsInFront) _cardsInFront = *cardsInFront;
}

// The two widgets are remembered, not their records: the cards they hold are read when the
// ordering pass runs.
void CardScrollerViewNew::SortCardsByComboAvailability(
    CardView* card1, CardView* card2, const std::optional<std::vector<UnitIndex>>& cardsInFront) {
    ResetScroller();
    _sortByComboAvailability = true;
    _comboSortCard1 = card1;
    _comboSortCard2 = card2;
    if (cardsInFront) _cardsInFront = *cardsInFront;
}

void CardScrollerViewNew::ForceRefresh() {
    MarkDirty();
}

void CardScrollerViewNew::Add(UnitIndex unitIndex) {
    const DeckManager* deck = Managers::Deck();
    if (!deck) return;
    if (std::optional<InventoryCard> card = deck->GetCard(unitIndex)) Add(*card, true);
}

void CardScrollerViewNew::Add(const InventoryCard& card, bool refresh) {
    Add(std::make_shared<ServiceCardData>(card), refresh);
}

// A card that is not foil is refused if the same card and unit are already listed, while foil
// records may repeat. Passing refresh as false lets a caller add several cards and ask for one new
// layout at the end.
void CardScrollerViewNew::Add(RecordPtr data, bool refresh) {
    if (!data) return;
    if (!data->IsFoil && std::any_of(_cardData.begin(), _cardData.end(), [&data](const RecordPtr& entry) {
            return entry && SameCard(*entry, *data);
        }))
        return;
    _cardData.push_back(data);
    // Lets Lay notice that the count on a stack already on display has grown.
    if (_stackingCards) _recentlyAddedCard = data;
    if (refresh) MarkDirty();
}

// The index counts stacks as last laid out, not entries of _cardData. Only the stack's top record
// goes, so a stack of three keeps two. Until the ordering pass has run again the same index still
// names the record already removed, and a second call then removes nothing more.
void CardScrollerViewNew::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(_cardStacks.size())) return;
    const RecordPtr top = _cardStacks[static_cast<std::size_t>(index)].CardData;
    const auto found = std::find(_cardData.begin(), _cardData.end(), top);
    if (found != _cardData.end()) _cardData.erase(found);
    MarkDirty();
}

// Removes the first match only, so one of several equal foil records goes at a time.
void CardScrollerViewNew::Remove(const ServiceCardData& cardData) {
    const auto found = std::find_if(_cardData.begin(), _cardData.end(), [&cardData](const RecordPtr& entry) {
        return entry && SameCard(*entry, cardData);
    });
    if (found == _cardData.end()) return;
    _cardData.erase(found);
    MarkDirty();
}

void CardScrollerViewNew::Remove(UnitIndex unitIndex) {
    const auto removed = std::erase_if(
        _cardData, [unitIndex](const RecordPtr& entry) { return entry && entry->UnitIndex == unitIndex; });
    VyxDebug::Assert(
        removed <= 1,
        "Removed {0} cards with unit index {1} from the card scroller, there should never be more "
        "than one card with the same unit index",
        removed, unitIndex.RawValue());
    if (removed > 0) MarkDirty();
}

// The new record takes the old one's place in the list, and an unknown card is ignored. The
// display follows at once, because the call below ends in Refresh.
void CardScrollerViewNew::UpdateCardData(RecordPtr data) {
    if (!data) return;
    const auto found = std::find_if(_cardData.begin(), _cardData.end(), [&data](const RecordPtr& entry) {
        return entry && SameCard(*entry, *data);
    });
    if (found == _cardData.end()) return;
    *found = data;
    _needsReload = true;
    if (_stackingCards) _needsSortFilter = true;
    RefreshUpagradedCardPositionIfNecessary(*data);
}

// Tells the upgrade popup where the card is on screen, then lays the strip out again. The position
// is taken first because Refresh may reorder the stacks. It looks for a stack of the same
// identity, then for a widget showing the unit, and falls back to the last stack. With no stacks
// that index is -1, which GetCardPositionAt clamps to the left end.
void CardScrollerViewNew::RefreshUpagradedCardPositionIfNecessary(const ServiceCardData& cardData) {
    std::optional<engine::Vector3> position;
    if (_stackingCards) {
        const CardId identity = cardData.NewCardId();
        for (std::size_t i = 0; i < _cardStacks.size() && !position; ++i)
            if (_cardStacks[i].CardData && _cardStacks[i].CardData->NewCardId() == identity)
                position = GetCardPositionAt(static_cast<int>(i));
    }
    for (const auto& view : _cardViews) {
        if (position) break;
        if (view && view->CardData() && view->CardData()->UnitIndex == cardData.UnitIndex)
            position = view->transform().position();
    }
    if (!position) position = GetCardPositionAt(static_cast<int>(_cardStacks.size()) - 1);
    // A strip whose details popup never opened has no upgrade to place.
    if (_InfoPopup)
        if (UpgradeCardPopup* upgrade = _InfoPopup->UpgradeCardPopup())
            upgrade->SetSourceCardPosition(position->x, position->y, position->z);
    _needsSortFilter = true;
    Refresh();
}

// Falls back to the strip's own position when stacking is off or no stack has this identity.
engine::Vector3 CardScrollerViewNew::GetCardStackPosition(const ServiceCardData& cardData) const {
    if (_stackingCards) {
        const CardId identity = cardData.NewCardId();
        for (std::size_t i = 0; i < _cardStacks.size(); ++i)
            if (_cardStacks[i].CardData && _cardStacks[i].CardData->NewCardId() == identity)
                return GetCardPositionAt(static_cast<int>(i));
    }
    return transform().position();
}

// Gives the world position of a slot's centre, held inside the container for stacks scrolled out
// of view. With a container of 10, cards of 3 and a scroll of 4, stack 2 gives an offset of 6 - 4
// = 2 and x = 1.5 + 2 - 5 = -1.5. Stack 5 would give 11, is clamped to 7 and lands at x = 3.5, its
// right edge on the container's.
engine::Vector3 CardScrollerViewNew::GetCardPositionAt(int index) const {
    const float offset = std::clamp(_cardWidth * static_cast<float>(index) - _scrollX, 0.0f,
                                    std::max(0.0f, _containerWidth - _cardWidth));
    const float x = _cardWidth / 2 + offset - _containerWidth / 2;
    return transform().TransformPoint({x, 0, 0});
}

std::vector<CardView*> CardScrollerViewNew::CardViews() const {
    std::vector<CardView*> views;
    for (const auto& view : _cardViews)
        if (view) views.push_back(view.get());
    return views;
}

// The collider's enabled flag is where the touch state is kept; a strip without a collider counts
// as off.
bool CardScrollerViewNew::touchEnabled() const {
    return _collider && _collider->enabled();
}

// The card buttons have to follow the collider, since they take clicks on their own and would
// still open details.
void CardScrollerViewNew::touchEnabled(bool enabled) {
    if (_collider) _collider->SetEnabled(enabled);
    for (const auto& view : _cardViews)
        if (engine::Button* button = view ? view->UIItem() : nullptr) button->SetInteractable(enabled);
}

// Loads the popup on first use and keeps it for later calls; after a failed load the next call
// tries again. The handle is stored before OnInfoPopupLoaded runs, so a callback that calls
// InfoPopup gets this popup and does not load another.
CardInfoPopup* CardScrollerViewNew::InfoPopup() {
    if (_InfoPopup) return _InfoPopup.get();
    PopupManager* popups = Managers::Popup();
    CardInfoPopup* popup = popups ? popups->Load<CardInfoPopup>(CardInfoPopupPrefab) : nullptr;
    if (!popup) return nullptr;
    popup->DontDestroyOnHide = true;
    popup->ShowUpgrade = ShowUpgrade;
    popup->CardScrollerView = this;
    _InfoPopup = popup;
    if (OnInfoPopupLoaded) OnInfoPopupLoaded(*popup);
    return popup;
}

// Here x is measured from the strip's centre. With a container of 10, cards of 3, a scroll of 4
// and x = -1.5, (4 - 1.5 + 5) / 3 = 2.5 gives stack 2. The floor matters left of the first card,
// where plain truncation would turn -0.3 into index 0.
int CardScrollerViewNew::CardIndexAt(float x) const {
    const int index = static_cast<int>(std::floor((_scrollX + x + _containerWidth / 2) / _cardWidth));
    return ValidIndex(index) ? index : -1;
}

// Stacks share widgets by remainder: with 5 widgets, stacks 3 and 8 both use widget 3. A stack
// keeps its widget while it scrolls across the view, but for a stack out of view the widget
// returned may be showing another card.
CardView* CardScrollerViewNew::CardAtIndex(int index) const {
    if (_cardViews.empty() || index < 0) return nullptr;
    return _cardViews[static_cast<std::size_t>(index) % _cardViews.size()].get();
}

// --- Re-lay ---

void CardScrollerViewNew::RunOrderingPass() {
    // The sorted list replaces _cardData, but the filtered one goes only to _cardStacks, so
    // records hidden by one filter are still there for the next.
    _cardData = CardScrollerOrdering::ApplySort(_cardData, _sortOrder, _cardsInFront);
    CardScrollerOrdering::Settings settings;
    settings.sortOrder = _sortOrder;
    settings.cardFilter = _cardFilter.get();
    settings.cardsInFront = _cardsInFront;
    settings.sortByComboAvailability = _sortByComboAvailability;
    settings.comboSortCard1 = _comboSortCard1 ? _comboSortCard1->CardData().get() : nullptr;
    settings.comboSortCard2 = _comboSortCard2 ? _comboSortCard2->CardData().get() : nullptr;
    settings.stackCards = _stackingCards;
    settings.clashCardsIDs = []() {
        const CardManager* cards = Managers::Card();
        return cards ? cards->GetClashCardsIDs() : std::vector<int>{};
    };
    _cardStacks = CardScrollerOrdering::ApplyFilter(_cardData, settings, ComboableCardID);
}

void CardScrollerViewNew::Refresh() {
    // Returning before the flags are touched keeps a pending ordering pass waiting until the strip
    // is active again.
    if (!gameObject().activeInHierarchy()) {
        SLog::Default::Warn("Trying to refresh an inactive card scroller");
        return;
    }
    Create();
    if (_needsSortFilter) {
        // Cleared before the pass and the event, so that a new request raised by an OnDataUpdate
        // listener is not wiped out.
        _needsSortFilter = false;
        RunOrderingPass();
        OnDataUpdate.Invoke(*this);
    }
    // Without a widget (its template missing) there is nothing to show the cards with.
    if (_cardViews.empty() || !(_cardWidth > 0)) {
        if (!_cardStacks.empty())
            SLog::Default::Error("CardScrollerViewNew | Refresh | no card widget to show {0} cards with",
                                 _cardStacks.size());
        return;
    }
    // Eight stacks 3 wide in a container of 10 can scroll up to 24 - 10 = 14. If a ninth arrives
    // while the strip stands at 14 it moves on to 17, but from 10 it stays at 10. A row that
    // fitted entirely had a limit of 0 and stays at its start when it grows.
    const float maxScrollX =
        std::max(0.0f, _cardWidth * static_cast<float>(_cardStacks.size()) - _containerWidth);
    // A strip scrolled to its end stays at the end.
    if ((_maxScrollX > 0 && _scrollX >= _maxScrollX) || _scrollX > maxScrollX) _scrollX = maxScrollX;
    _maxScrollX = maxScrollX;

    const int stacks = static_cast<int>(_cardStacks.size());
    // The visible stacks run from first up to but not including end: a scroll of 4 with cards of 3
    // in a container of 10 gives floor(1.33) = 1 and ceil(4.67) = 5, so stacks 1 to 4. A negative
    // scroll makes first negative, which is why the loops start from 0 at the least.
    const int first = static_cast<int>(std::floor(_scrollX / _cardWidth));
    const int end = std::min(stacks, static_cast<int>(std::ceil((_scrollX + _containerWidth) / _cardWidth)));
    // Only the widgets that serve no visible stack go inactive, so the others keep their state.
    std::vector<bool> serving(_cardViews.size(), false);
    for (int i = std::max(first, 0); i < end; ++i)
        serving[static_cast<std::size_t>(i) % serving.size()] = true;
    for (std::size_t k = 0; k < _cardViews.size(); ++k) {
        CardView* view = _cardViews[k].get();
        if (!view) continue;
        if (!serving[k]) view->gameObject().SetActive(false);
        view->Status(CardView::CardStatus::inHand);
    }
    std::vector<ServiceCardData> researchCards;
    bool researchCardsMade = false;
    for (int i = std::max(first, 0); i < end; ++i) {
        CardView* view = CardAtIndex(i);
        if (!view) continue;
        view->gameObject().SetActive(true);
        // A card pulled out of the strip stays active but is not placed here, or each refresh
        // would snap it back into its slot.
        if (i == _dragStartIndex && _draggedOut) continue;
        Lay(i, first, end, *view);
        if (ShowComboBanner)
            view->BannerType(ComboBannerFor(*view, researchCards, researchCardsMade));
        else
            view->BannerType(CardView::Banner::none);
    }
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->RequestUnloadUnusedBundles();
}

void CardScrollerViewNew::Lay(int index, int first, int end, CardView& view) {
    const CardStack& stack = _cardStacks[static_cast<std::size_t>(index)];
    // When a copy joins a stack whose top record stays the same, the record comparison alone would
    // miss it and the old count would remain on the card.
    const bool countChanged = _stackingCards && _recentlyAddedCard && view.CardData() &&
                              _recentlyAddedCard->NewCardId() == view.CardData()->NewCardId();
    if (view.CardData() != stack.CardData || countChanged) {
        _recentlyAddedCard = nullptr;
        view.Initialize(stack.CardData, CardView::CardStatus::offScreen, 0, true, stack.Count, false,
                        ShowMasteryCrowns);
        view.Status(CardView::CardStatus::inHand);
        view.FragmentsVisible(ShowFragments);
        view.MasteryTokensVisible(ShowMasteryTokens);
        view.gameObject().SetName(gameObject().name() + " Card " + std::to_string(index));
        // The sound goes with a new card coming in while the strip moves after a touch, so filling
        // a strip at rest is silent.
        if (_hasTouched && _scrollSpeed != 0)
            if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kScrollSound);
    }
    const float cardWidth = _cardWidth;
    // The distance of the card's centre from the container's left edge. Cards whose centre is less
    // than half a width from either edge are pushed inward and shrunk until their outer side just
    // touches it. With cards of 3, a container of 10 and a scroll of 4, stack 1 starts at 0.5,
    // moves in by (1.5 - 0.5) * 0.9 to 1.4 and gets the scale 2.8 / 3 = 0.93, so it spans 0 to
    // 2.8.
    float h = cardWidth / 2 + cardWidth * static_cast<float>(index) - _scrollX;
    const float d = std::min(h, _containerWidth - h);
    float s = 1;
    if (d < cardWidth / 2) {
        const float inward = (cardWidth / 2 - d) * 0.9f;
        if (h < _containerWidth / 2) {
            h += inward;
            s = 2 * h / cardWidth;
        } else {
            h -= inward;
            s = 2 * (_containerWidth - h) / cardWidth;
        }
    }
    // Cards pushed inward overlap their neighbours, so depth rises from the edges towards the
    // middle. For visible stacks 1 to 4 (first 1, end 5) the ranks are 0, 1, 2 and 1, and rank 2
    // is placed at z = -0.1. The cap of 4 bounds the depth on wide strips.
    const int rank = std::clamp(std::min(index - first, end - index), 0, 4);
    if (view.Index() != rank) view.Index(rank);
    view.transform().SetLocalPosition({h - _containerWidth / 2, 0, -0.05f * static_cast<float>(rank)});
    const float scale = s * _cardScale;
    view.transform().SetLocalScale({scale, scale, scale});
    view.ShowNewTagIfNewRelease(_cardFilter && _cardFilter->SortOrder == TSortOrder::New);
}

// Works in two ways. With no partner card set (ComboableCardID below 1) it asks whether the card
// has research left with any of the gathered cards; with one set it looks only at that pair. The
// list and its flag belong to Refresh, so the copying is done at most once for all visible cards.
CardView::Banner CardScrollerViewNew::ComboBannerFor(const CardView& view,
                                                     std::vector<ServiceCardData>& researchCards,
                                                     bool& researchCardsMade) const {
    const ComboManager* combos = Managers::Combo();
    if (!combos) return CardView::Banner::none;
    if (ComboableCardID < 1) {
        // The strip's cards and the combo slot cards, made once per re-lay.
        if (!researchCardsMade) {
            researchCardsMade = true;
            for (const RecordPtr& card : _cardData)
                if (card) researchCards.push_back(*card);
            for (const engine::Handle<CardView>& slot : {_comboSortCard1, _comboSortCard2})
                if (slot && slot->CardData()) researchCards.push_back(*slot->CardData());
        }
        return combos->IsResearchAvailable(view.CardID(), researchCards) ? CardView::Banner::none
                                                                         : CardView::Banner::learnedCombo;
    }
    const ComboManager::ComboPtr combo = combos->GetComboResult(view.CardID(), ComboableCardID);
    // A pair that makes nothing is marked noCombo, which differs from a pair whose result has no
    // research available and is marked learnedCombo.
    if (!combo) return CardView::Banner::noCombo;
    return combos->IsResearchAvailable(*combo) ? CardView::Banner::none : CardView::Banner::learnedCombo;
}
