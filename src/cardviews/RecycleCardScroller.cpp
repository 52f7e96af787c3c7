/*
 * Shows a long card list, two cards to a column, with a fixed pool of columns that are moved from
 * one end to the other while scrolling. _initialIndex is the list index of the first card in the
 * loaded window, and _leftColumnIndex is the pool slot that currently stands leftmost. UpdateCards
 * binds the whole pool anew, while Update watches the scroll position and lets Recycle shift the
 * window step by step. The scrollbar speaks for the entire list, so its percentage is converted to
 * and from the window's own scroll position.
 */
#include "cardviews/RecycleCardScroller.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "records/Card.h"

void RecycleCardScroller::Start() {
    Create();
}

// Start, Init and UpdateCards call this, whichever comes first; the flag makes later calls return,
// so the scroll listeners are added once.
void RecycleCardScroller::Create() {
    if (_created) return;
    _created = true;
    if (CardsContainer) {
        CardsContainer->Refresh();
        const auto first = CardsContainer->FirstItemBounds();
        // The first item's bounds replace the column size when there is one; otherwise the size it
        // already had stays in use.
        if (first) _columnSize = {first->width, first->height};
        // This is half a column's width, and the recycle and reset distances are multiples of it:
        // a width of 200 makes a modifier of 2 worth 200.
        _halfCardLength = _columnSize.x / 2;
        _recycleRightOffset = CardsContainer->marginX + RecycleRightOffsetModifier * _halfCardLength;
    }
    _recycleLeftOffset = RecycleLeftOffsetModifier * _halfCardLength;
    _resetPositionRight = ResetPositionRight * _halfCardLength;
    _resetPositionLeft = ResetPositionLeft * _halfCardLength;
    // The two listeners feed each other. The loop is held by RefreshScrollbar returning while the
    // thumb is held and by SetPosition returning when the percentage is already current.
    if (_scrollBar) {
        _scrollBar->onScroll.AddListener(*this, [this](float p) { SetPosition(p); });
        if (CardsScroller)
            CardsScroller->onScroll.AddListener(*this, [this](float v) { RefreshScrollbar(v); });
    }
    // Columns start hidden, and SetColumn activates those it fills.
    for (const auto& object : _cardsColumnObjects)
        if (object) object->SetActive(false);
    if (_scrollBar) _scrollBar->gameObject().SetActive(false);
}

// The display options are stored before the cards are bound because SetColumn reads them. When
// loadCardsOnInit is false the given cards are not kept, and a later UpdateCards has to supply
// them.
void RecycleCardScroller::Init(CardList cards, std::optional<std::vector<int>> discovered,
                               bool queryOwnMasteryIfMissing, bool loadCardsOnInit, bool visualizeAsCombo,
                               bool visualizeAsCardWithComboFeedback, int inputCardID, bool inputCardUnlocked,
                               bool showMaxLevelCards) {
    Create();
    _discoveredCards = std::move(discovered);
    _queryOwnMasteryIfMissing = queryOwnMasteryIfMissing;
    _visualizeAsCombo = visualizeAsCombo;
    _visualizeAsCardWithComboFeedback = visualizeAsCardWithComboFeedback;
    _inputCardID = inputCardID;
    _inputCardUnlocked = inputCardUnlocked;
    _showMaxLevelCards = showMaxLevelCards;
    if (loadCardsOnInit) UpdateCards(std::move(cards), true);
}

// The list is taken by value, so SetPosition can pass _cards itself. With reset false the caller's
// _initialIndex is kept, which is how SetPosition jumps to another place in the list.
void RecycleCardScroller::UpdateCards(CardList cards, bool reset) {
    Create();
    _cards = std::move(cards);
    _leftColumnIndex = 0;
    if (reset) {
        _initialIndex = 0;
        if (_scrollBar) _scrollBar->SetPercent(0, false);
    }
    if (CardsContainer) {
        // Recycling leaves the container's children in rotated order. Removing them and adding
        // them again in pool order makes slot 0 leftmost, matching the _leftColumnIndex set above.
        for (const auto& object : _cardsColumnObjects)
            if (object) CardsContainer->Remove(*object);
        for (const auto& object : _cardsColumnObjects)
            if (object) CardsContainer->AddFixedSize(*object, _columnSize);
    }
    const int needed = ColumnsNeeded();
    // The total covers the whole list, whereas the content length given to the scroller below
    // covers just the bound columns. The percentage methods depend on this difference.
    _totalLength = ColumnWidth() * static_cast<float>(needed);
    int bound = 0;
    for (int c = 0; c < PoolSize(); ++c) {
        if (c < needed) {
            // Column c takes two neighbouring cards: with _initialIndex 4, column 1 gets cards 6
            // and 7.
            SetColumn(_initialIndex + 2 * c, c);
            ++bound;
        } else if (_cardsColumnObjects[c]) {
            _cardsColumnObjects[c]->SetActive(false);
        }
    }
    if (CardsContainer) CardsContainer->Refresh();
    if (CardsScroller) {
        CardsScroller->SetContentLength(ColumnWidth() * static_cast<float>(bound));
        CardsScroller->SetValue(0);
    }
    // The bar is shown only when the list needs more columns than the pool has.
    if (_scrollBar) _scrollBar->gameObject().SetActive(PoolSize() < needed);
}

// Without a discovered list everything counts as unlocked; with one, a null card counts as locked.
bool RecycleCardScroller::Unlocked(const CardPtr& card) const {
    if (!_discoveredCards) return true;
    return card &&
           std::find(_discoveredCards->begin(), _discoveredCards->end(), card->ID) != _discoveredCards->end();
}

// An index outside the pool or the list leaves the column as it was, neither refilled nor hidden.
void RecycleCardScroller::SetColumn(int cardIndex, int column) {
    if (column < 0 || column >= PoolSize() || cardIndex < 0 || cardIndex >= static_cast<int>(_cards.size()))
        return;
    CardsColumn* cards = _cardsColumns[column].get();
    if (!cards) return;
    const CardPtr& top = _cards[cardIndex];
    // In a list of odd length the last column has no bottom card: with 5 cards, index 4 is a top
    // card alone and the bottom is passed as null and locked.
    const CardPtr bottom = cardIndex + 1 < static_cast<int>(_cards.size()) ? _cards[cardIndex + 1] : nullptr;
    cards->Init(top, bottom, Unlocked(top), bottom && Unlocked(bottom), _queryOwnMasteryIfMissing,
                _showMaxLevelCards);
    for (CardView* widget : {cards->TopCard.get(), cards->BottomCard.get()})
        if (widget) widget->ShowNewTagIfNewRelease(ShowNewTag);
    // The combo view wins when both flags are set.
    if (_visualizeAsCombo) {
        cards->VisualizeAsCombo(_inputCardID, _inputCardUnlocked);
    } else if (_visualizeAsCardWithComboFeedback) {
        cards->VisualizeAsCardWithComboFeedback();
    }
    if (_cardsColumnObjects[column]) _cardsColumnObjects[column]->SetActive(true);
}

void RecycleCardScroller::ToggleCards(bool show) {
    for (const auto& object : _cardsColumnObjects)
        if (object) object->SetActive(show);
}

// Listeners sit on the pooled widgets, not on cards, so they stay valid as columns are recycled
// and refilled. A handler therefore has to find out at click time which card the button shows. One
// shared copy of the handler serves the buttons, and one token stands for all their listeners.
int RecycleCardScroller::AddCardCallback(ClickHandler handler) {
    ClickListeners added{_nextClickToken++, {}};
    auto shared = std::make_shared<ClickHandler>(std::move(handler));
    for (const auto& column : _cardsColumns) {
        if (!column) continue;
        for (CardView* widget : {column->TopCard.get(), column->BottomCard.get()}) {
            engine::Button* button = widget ? widget->UIItem() : nullptr;
            if (!button) continue;
            engine::Handle<engine::Button> item(button);
            const int id = button->onClick.AddListener(*this, [shared, item](engine::Vector2) {
                if (engine::Button* clicked = item.get()) (*shared)(*clicked);
            });
            added.listeners.emplace_back(item, id);
        }
    }
    _clickCallbacks.push_back(std::move(added));
    return _clickCallbacks.back().token;
}

void RecycleCardScroller::RemoveCardCallback(int token) {
    for (auto it = _clickCallbacks.begin(); it != _clickCallbacks.end(); ++it) {
        if (it->token != token) continue;
        for (const auto& [item, id] : it->listeners)
            if (engine::Button* button = item.get()) button->onClick.RemoveListener(id);
        _clickCallbacks.erase(it);
        // The loop must end here, since erasing has invalidated the iterator. An unknown token
        // changes nothing.
        return;
    }
}

// The sign is turned round: a content offset of 150 gives -150, so x falls as the list is scrolled
// onwards.
float RecycleCardScroller::ContainerX() const {
    // Measured from where the container rests at offset 0, wherever the layout puts it.
    return CardsScroller ? -CardsScroller->contentOffset() : 0;
}

void RecycleCardScroller::Update() {
    if (!ShouldRefresh || !CardsScroller) return;
    // While the thumb is held the direction flags keep the values SetPosition gave them, since the
    // drag decides the direction then.
    if (!_scrollBar || !_scrollBar->isThumbHeld()) {
        _recycleToRight = CardsScroller->isMovingRight();
        _recycleToLeft = CardsScroller->isMovingLeft();
    }
    const int n = static_cast<int>(_cards.size());
    const float x = ContainerX();
    // The first test asks whether cards remain beyond the window: with 20 cards and 5 columns it
    // holds at _initialIndex 8, where 12 are left for 10 places, and fails at 10.
    if (2 * PoolSize() < n - _initialIndex && _recycleToRight && x < _recycleRightOffset) {
        // A fast scroll can pass several columns in one frame: x at -250 with an offset of -100
        // asks for 2 steps. Leftward recycling goes one step at a time.
        Recycle(Direction::Right, static_cast<int>(std::floor(x / _recycleRightOffset)));
        return;
    }
    if (_initialIndex > 0 && _recycleToLeft && x > _recycleLeftOffset) Recycle(Direction::Left, 1);
}

// Moves the window by whole columns, refilling only the column that changes ends. The final
// ScrollTo needs CardsScroller, which Update has tested before calling.
void RecycleCardScroller::Recycle(Direction direction, int amount) {
    const int pool = PoolSize();
    if (pool == 0) return;
    const int n = static_cast<int>(_cards.size());
    const int steps = std::clamp(amount, 1, pool);
    // The card count is rounded up to even so that a last, half-filled column is still reached: 11
    // cards and 4 columns give 12 - 8 = 4, a window over cards 4 to 10.
    const int lastStart = n + n % 2 - 2 * pool;
    for (int step = 0; step < steps; ++step) {
        const int before = _initialIndex;
        if (direction == Direction::Right) {
            _initialIndex = std::min(_initialIndex + 2, lastStart);
        } else {
            _initialIndex = std::max(_initialIndex - 2, 0);
        }
        // At an end no column has cards to take.
        if (_initialIndex == before) break;
        // Moving right takes the leftmost column, moving left the rightmost. Adding pool before
        // the modulo keeps the slot from going negative: slot 0 in a pool of 5 leads to slot 4.
        const int column =
            direction == Direction::Right ? _leftColumnIndex : (_leftColumnIndex + pool - 1) % pool;
        engine::GameObject* object = _cardsColumnObjects[column].get();
        if (CardsContainer && object) {
            if (direction == Direction::Right) {
                CardsContainer->MoveToEnd(*object);
            } else {
                CardsContainer->MoveToFront(*object);
            }
        }
        // _initialIndex has already moved, so the new rightmost column begins 2 * pool - 2 cards
        // after it: at index 2 with 5 columns that is card 10.
        SetColumn(direction == Direction::Right ? _initialIndex + 2 * pool - 2 : _initialIndex, column);
        // After a move right the next slot is leftmost; after a move left it is the column just
        // moved.
        _leftColumnIndex = direction == Direction::Right ? (_leftColumnIndex + 1) % pool : column;
        if (CardsContainer) CardsContainer->Refresh();
    }
    // The columns have shifted under the view, so the scroll position is set anew for the
    // direction taken.
    CardsScroller->ScrollTo(direction == Direction::Right ? _resetPositionRight : _resetPositionLeft);
    UnloadUnusedBundles();
}

// Gives the overall percentage at which the loaded window becomes the last one. A total of 2000, a
// view of 500 and loaded content of 1000 give 1000 / 1500, about 0.667. Null means that there is
// no scroller or nothing to scroll.
std::optional<float> RecycleCardScroller::LastWindowFraction() const {
    if (!CardsScroller) return std::nullopt;
    const float scrollable = _totalLength - CardsScroller->visibleLength();
    if (scrollable <= 0) return std::nullopt;
    return (_totalLength - CardsScroller->contentLength()) / scrollable;
}

// Adds the part of the list before the window to the scroll within it. With columns of 100, a
// scrollable 1500 and _initialIndex 6, three columns give 0.2; a window scrolled halfway through
// its 500 adds 0.167, making 0.367.
float RecycleCardScroller::CurrentOverallPercentage() const {
    const std::optional<float> last = LastWindowFraction();
    if (!last) return 0;
    const float e = *last;
    const float scrollable = _totalLength - CardsScroller->visibleLength();
    const float a = CardsScroller->value();
    const float d = ColumnWidth() * static_cast<float>(_initialIndex / 2) / scrollable;
    // In the last window the scroller's value is spread over what remains from e to 1. The small
    // tolerance keeps float rounding from missing that case.
    if (d >= e - 0.0001f) return e + a * (1 - e);
    return a * CardsScroller->scrollableLength() / scrollable + d;
}

// The area's own value covers just the loaded columns, so it is ignored and the percentage for the
// whole list is worked out. A held thumb is left alone, or it would be pulled from under the
// finger.
void RecycleCardScroller::RefreshScrollbar(float /*areaValue*/) {
    if (!_scrollBar || _scrollBar->isThumbHeld()) return;
    _scrollBar->SetPercent(CurrentOverallPercentage(), false);
}

void RecycleCardScroller::SetPosition(float percent) {
    if (percent == CurrentOverallPercentage()) return;
    const std::optional<float> last = LastWindowFraction();
    const float w = ColumnWidth();
    if (!last || w <= 0) return;
    const float e = *last;
    const float scrollable = _totalLength - CardsScroller->visibleLength();
    // c is the wanted place in columns from the start of the list, capped at the last window: 0.4
    // of 1500 with columns of 100 gives column 6.
    const float c = scrollable * std::min(e, percent) / w;
    if (percent > e) {
        const int start = 2 * static_cast<int>(std::floor(c));
        if (start != _initialIndex) {
            _initialIndex = start;
            UpdateCards(_cards, false);
        }
        // The stretch past e is mapped back to 0 to 1 within the last window: with e at 0.667, a
        // percentage of 0.9 becomes about 0.7.
        CardsScroller->SetValue((percent - e) / (1 - e));
    } else {
        const int k = static_cast<int>(std::floor(c));
        const int f = 2 * k - _initialIndex;
        float r = c - static_cast<float>(k);
        // A target less than one window away is reached by scrolling, with the flags set so that
        // Update recycles the columns. For c at 6.3 and _initialIndex 8, f is 4 and r becomes 2.3,
        // so the scroller goes to 2.3 column widths.
        if (std::abs(f) < 2 * PoolSize()) {
            _recycleToRight = f > 0;
            _recycleToLeft = f < 0;
            r += static_cast<float>(f / 2);
        } else {
            // A farther target rebinds the pool at once. The flags are cleared because the window
            // already stands where it should, leaving only the fraction of a column to scroll.
            _initialIndex = 2 * k;
            UpdateCards(_cards, false);
            _recycleToRight = _recycleToLeft = false;
        }
        CardsScroller->ScrollTo(r * w);
    }
    if (_scrollBar) _scrollBar->SetPercent(percent, false);
    UnloadUnusedBundles();
}

void RecycleCardScroller::SetMaxLevelOn(bool maxLevelOn, const CardList& cardsToUpdate) {
    if (maxLevelOn == _showMaxLevelCards) return;
    _showMaxLevelCards = maxLevelOn;
    // Records are exchanged in place by ID, so order and scroll position hold. A card with no
    // counterpart in cardsToUpdate keeps its record.
    for (CardPtr& shown : _cards) {
        if (!shown) continue;
        const auto replacement = std::find_if(cardsToUpdate.begin(), cardsToUpdate.end(),
                                              [&](const CardPtr& c) { return c && c->ID == shown->ID; });
        if (replacement != cardsToUpdate.end()) shown = *replacement;
    }
    // After recycling, a column's slot number no longer tells its place in the list, so the record
    // is looked up by the widget's card ID. If an ID occurs twice, the first entry is used.
    const auto firstWithID = [this](const CardView* widget) -> CardPtr {
        if (!widget) return nullptr;
        const auto found = std::find_if(_cards.begin(), _cards.end(),
                                        [&](const CardPtr& c) { return c && c->ID == widget->CardID(); });
        return found != _cards.end() ? *found : nullptr;
    };
    for (const auto& column : _cardsColumns) {
        if (!column) continue;
        column->RefreshCardStats(firstWithID(column->TopCard.get()), firstWithID(column->BottomCard.get()),
                                 maxLevelOn);
    }
}

void RecycleCardScroller::UnloadUnusedBundles() {
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->RequestUnloadUnusedBundles();
}

void RecycleCardScroller::RegisterTemplate() {
    const std::string name(kTemplate);
    if (engine::Templates::IsRegistered(name)) return;
    // The card templates come first because the builder below creates its columns' cards from
    // them.
    CardView::RegisterTemplates();
    engine::Templates::Register(name, [](engine::GameObject& root) {
        RecycleCardScroller& scroller = root.AddComponent<RecycleCardScroller>();
        engine::GameObject& area = engine::GameObject::Create("Scroller", &root);
        auto& scroll = area.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        scroll.SetSize({kTemplateVisibleLength, kTemplateColumnHeight});
        scroll.SetVisibleLength(kTemplateVisibleLength);
        engine::GameObject& content = engine::GameObject::Create("Cards", &area);
        // The content begins at the area's upper left corner, half the view to the left and half a
        // column up from the middle.
        content.transform().SetLocalPosition({-kTemplateVisibleLength / 2, kTemplateColumnHeight / 2, 0});
        auto& container = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        scroll.SetContent(&content);
        scroller.CardsScroller = &scroll;
        scroller.CardsContainer = &container;
        const engine::Vector2 size{kTemplateColumnWidth, kTemplateColumnHeight};
        for (int c = 0; c < kTemplateColumns; ++c) {
            engine::GameObject& object = engine::GameObject::Create("Column " + std::to_string(c), &content);
            CardsColumn& column = object.AddComponent<CardsColumn>();
            engine::GameObject* top = CardView::instantiateCard(&object);
            engine::GameObject* bottom = CardView::instantiateCard(&object);
            // A card that could not be created leaves its handle empty, and the code that walks
            // the columns' widgets skips it.
            if (top) {
                top->SetName("TopCard");
                top->transform().SetLocalPosition({0, kTemplateColumnHeight / 4, 0});
                column.TopCard = top->GetComponent<CardView>();
            }
            if (bottom) {
                bottom->SetName("BottomCard");
                bottom->transform().SetLocalPosition({0, -kTemplateColumnHeight / 4, 0});
                column.BottomCard = bottom->GetComponent<CardView>();
            }
            container.AddFixedSize(object, size);
            // Both lists grow in the same pass, because the rest of the class uses one index for a
            // column and its object.
            scroller._cardsColumns.emplace_back(&column);
            scroller._cardsColumnObjects.emplace_back(&object);
        }
        engine::GameObject& bar = engine::GameObject::Create("Scrollbar", &root);
        bar.transform().SetLocalPosition({0, -kTemplateColumnHeight / 2 - 20, 0});
        auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
        scrollbar.SetSize({kTemplateVisibleLength, 16});
        scrollbar.SetThumb(&engine::GameObject::Create("Thumb", &bar));
        scroller._scrollBar = &scrollbar;
    });
}
