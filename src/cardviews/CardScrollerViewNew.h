#pragma once
// The horizontal strip of owned cards: any number of cards drawn with a small pool of card widgets
// re-bound as the strip scrolls, scrolled with momentum under the finger, cards at either edge
// shrunk, a tapped card opened in the card details popup, and a card dragged out vertically handed
// to the owner (who accepts the drop or lets the card fly back). The list drawn is the card data
// after the ordering pass (CardScrollerOrdering). Every change only marks the strip: the ordering
// pass and the re-lay run once, after the frame's other work.
//
// Settings are read at the first frame (Start), once the layout that holds the strip has set them;
// the strip's rectangle is `Size`, centred on its object.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/CardFilter.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardScrollerOrdering.h"
#include "cardviews/CardStack.h"
#include "cardviews/CardView.h"
#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/Gestures.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/Vector.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"

class CardScrollerViewNew : public engine::Component {
  public:
    using SortOrder = CardScrollerOrdering::SortOrder;
    using CardList = CardScrollerOrdering::CardList;
    using RecordPtr = CardView::RecordPtr;
    // The strip, the stack index where the drag started, the dragged widget: true accepts the drop.
    using CardDragEndHandler = std::function<bool(CardScrollerViewNew&, int, CardView&)>;

    // Fractions of the screen height.
    static constexpr float DISABLE_DRAG_OUT_HORIZONTAL_DISTANCE_THRESHOLD = 0.2f;
    static constexpr float DRAGGED_OUT_VERTICAL_DISTANCE_THRESHOLD = 0.02f;
    static constexpr engine::Vector3 DRAGGED_CARD_OFFSET{0, 0, -0.5f};
    static constexpr const char* kExtraCardViewName = "ExtraCardView";
    static constexpr const char* kScrollSound = "UI/quobbly_deck_scroll";

    // --- Settings of the layout ---
    float Deceleration = 0.9f;
    bool ShowComboBanner = false;
    bool ScaleCardsToFit = false;
    bool ShowUpgrade = false;
    bool ShowFragments = false;
    bool ShowMasteryTokens = false;
    bool CanShowMasteryStonesInsteadOfTokens = false;
    bool ShowMasteryCrowns = false;
    // Effective only while the player stacks duplicates.
    bool _stackCards = false;
    bool EnableDragging = true;
    // Empty: the card widget's own template.
    std::string CardPrefab;
    std::string CardInfoPopupPrefab = CardInfoPopup::kTemplate;
    engine::Vector2 Size{10, 4};

    // --- State ---
    int ComboableCardID = 0;

    // Raised after each ordering pass.
    engine::UiEvent<CardScrollerViewNew&> OnDataUpdate;
    // The strip, the stack index under the swipe's start, the direction (up or down).
    engine::UiEvent<CardScrollerViewNew&, int, engine::SwipeDirection> OnCardSwipeOut;
    CardDragEndHandler OnCardDragEnd;

    // --- Operations ---
    void Init(const std::vector<InventoryCard>& inventoryCards, bool reset);
    // The list becomes the strip's (no copy); the next ordering pass replaces it with a sorted one.
    void Init(CardList cards, bool reset);
    void ResetScroller();
    const std::shared_ptr<::CardFilter>& CardFilter() const { return _cardFilter; }
    void CardFilter(std::shared_ptr<::CardFilter> filter);
    void SortBy(SortOrder order, const std::optional<std::vector<UnitIndex>>& cardsInFront = std::nullopt);
    void SortCardsByComboAvailability(
        CardView* card1, CardView* card2,
        const std::optional<std::vector<UnitIndex>>& cardsInFront = std::nullopt);
    void CleanCardsInFront() { _cardsInFront.clear(); }
    void ForceRefresh();
    void Add(UnitIndex unitIndex);
    void Add(const InventoryCard& card, bool refresh);
    void Add(RecordPtr data, bool refresh);
    void Remove(int index);
    void Remove(const ServiceCardData& cardData);
    void Remove(UnitIndex unitIndex);
    void UpdateCardData(RecordPtr data);
    void RefreshUpagradedCardPositionIfNecessary(const ServiceCardData& cardData);
    engine::Vector3 GetCardStackPosition(const ServiceCardData& cardData) const;
    engine::Vector3 GetCardPositionAt(int index) const;
    CardList GetAllCardsData() const { return _cardData; }
    int Count() const { return static_cast<int>(_cardData.size()); }
    std::vector<CardView*> CardViews() const;
    bool touchEnabled() const;
    void touchEnabled(bool enabled);
    // Loaded on first use and kept while hidden; null without a popup manager or template.
    CardInfoPopup* InfoPopup();
    // Called once, when the details popup has just been loaded.
    std::function<void(CardInfoPopup&)> OnInfoPopupLoaded;

    // The re-lay; a re-lay of an inactive strip is skipped with a warning.
    void Refresh();

    // --- Input (bound at the first frame) ---
    void OnTap(engine::Vector2 screenPos);
    void OnClick();
    void OnPress();
    void OnInputUpdate(engine::Vector2 touchPosition, engine::Vector2 movement);
    void OnRelease();
    void OnDragBegin(engine::Vector2 startPos, engine::Vector2 fingerPos);
    void OnDragMove(engine::Vector2 fingerPos, engine::Vector2 movement);
    void OnDragEnd(engine::Vector2 fingerPos);
    void OnSwipe(engine::Vector2 startPos, engine::SwipeDirection direction, float velocity);
    void StartTutorial();

    // --- Queries ---
    int CardIndexAt(float x) const;
    CardView* CardAtIndex(int index) const;
    const std::vector<CardStack>& CardStacks() const { return _cardStacks; }
    CardView* ExtraCardView() const { return _extraCardViewFull.get(); }
    float CardWidth() const { return _cardWidth; }
    float CardScale() const { return _cardScale; }
    float ScrollX() const { return _scrollX; }
    void ScrollX(float x) { _scrollX = x; }
    float MaxScrollX() const { return _maxScrollX; }
    float ScrollSpeed() const { return _scrollSpeed; }
    bool IsDragging() const { return _isDragging; }
    bool DraggedOut() const { return _draggedOut; }
    bool StackingCards() const { return _stackingCards; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Create();
    CardView* NewPooledWidget();
    void SetUpPooledWidget(CardView& view);
    // Set up and added to the pool; the first fixes the geometry.
    void Pool(CardView& view);
    std::vector<engine::GameObject*> GestureTargets();
    void RunOrderingPass();
    void Lay(int index, int first, int end, CardView& view);
    CardView::Banner ComboBannerFor(const CardView& view, std::vector<ServiceCardData>& researchCards,
                                    bool& researchCardsMade) const;
    void MarkDirty() { _needsReload = _needsSortFilter = true; }
    bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(_cardStacks.size()); }
    engine::Vector3 ToLocal(engine::Vector2 screenPos) const;
    // The dragged card back in the strip with the strip's counters.
    void RestoreCounters(CardView& view) const;
    void RestoreStack(CardView& view);
    void FlyBack(int index, CardView& view);

    engine::Handle<CardInfoPopup> _InfoPopup;
    std::shared_ptr<::CardFilter> _cardFilter;
    SortOrder _sortOrder = SortOrder::Alphabetically;
    std::vector<UnitIndex> _cardsInFront;
    bool _sortByComboAvailability = false;
    engine::Handle<CardView> _comboSortCard1, _comboSortCard2;
    std::vector<engine::Handle<CardView>> _cardViews;
    CardList _cardData;
    std::vector<CardStack> _cardStacks;
    engine::Handle<CardView> _extraCardViewFull;
    RecordPtr _recentlyAddedCard;
    bool _stackingCards = false;
    bool _created = false;
    engine::Handle<engine::BoxCollider> _collider;
    engine::Handle<engine::Button> _uiItem;
    int _inputUpdateListener = 0;

    float _containerWidth = 0, _containerHeight = 0;
    float _cardScale = 0.5f, _cardWidth = 1;
    float _scrollX = 0, _lastScrollX = 0, _maxScrollX = 0;
    float _scrollSpeed = 0, _maxSpeed = 20;
    // The frame of the last tap taken, so that its second delivery is dropped.
    std::int64_t _lastTapFrame = -1;

    engine::Vector2 _dragStartScreenPos;
    engine::Vector3 _dragStartPos;
    int _dragStartIndex = -1;
    float _dragStartScrollX = 0;
    bool _draggedOut = false;
    bool _isDragging = false;
    double _lastDragTime = 0;
    float _totalHorizontalDragDistance = 0;
    bool _hasTouched = false;

    bool _needsReload = false;
    bool _needsSortFilter = false;
};
