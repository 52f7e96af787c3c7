// The card strip's motion and input: coasting, taps, the touch that scrolls or drags a card out,
// the drop, and vertical swipes.
#include <algorithm>
#include <cmath>
#include <memory>

#include "cardviews/CardScrollerViewNew.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenTo.h"
#include "engine/UiDragItem.h"

// --- Motion ---

void CardScrollerViewNew::Update() {
    if (!_isDragging && _scrollSpeed != 0) {
        // _scrollSpeed keeps the speed at release through the whole coast; the slowed speed is
        // worked out afresh each frame from the time since the last drag move. At 10 units a
        // second and Deceleration 0.9, half a second gives 10 - 10 * 0.9 * 0.5 = 5.5. A release
        // slower than a thirtieth of a card width per second does not coast.
        const float released = _scrollSpeed;
        if (std::fabs(released) < _cardWidth / 30) {
            _scrollSpeed = 0;
        } else {
            const auto elapsed = static_cast<float>(engine::Time::time() - _lastDragTime);
            float speed = released - released * Deceleration * elapsed;
            // It slows down towards 0, never beyond the speed at release nor past 0.
            speed = released > 0 ? std::clamp(speed, 0.0f, released) : std::clamp(speed, released, 0.0f);
            if (speed == 0) _scrollSpeed = 0;
            _scrollX = std::clamp(_scrollX + speed * static_cast<float>(engine::Time::deltaTime()), 0.0f,
                                  _maxScrollX);
        }
    }
    // While a card is out of the strip, scrolling asks for no re-lay; _lastScrollX is left behind,
    // so the difference is noticed once _draggedOut clears.
    if (!_draggedOut && (_scrollX != _lastScrollX || _needsReload)) {
        _needsReload = true;
        _lastScrollX = _scrollX;
    }
}

void CardScrollerViewNew::LateUpdate() {
    if (!_needsReload) return;
    // Cleared before the call, so a request made while Refresh runs survives to the next frame.
    _needsReload = false;
    Refresh();
}

engine::Vector3 CardScrollerViewNew::ToLocal(engine::Vector2 screenPos) const {
    return Quobbly::Utils::ScreenUtil::ScreenToLocalPos(gameObject(), screenPos);
}

// --- Tap ---

void CardScrollerViewNew::OnClick() {
    if (_uiItem) OnTap(_uiItem->touchPosition());
}

void CardScrollerViewNew::OnTap(engine::Vector2 screenPos) {
    // A finger's tap on a card arrives twice in its frame, as the gesture and as the card's click:
    // only the first counts, so a tap that stops the coasting strip does not also open the card.
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == _lastTapFrame) return;
    _lastTapFrame = frame;
    if (_scrollSpeed != 0) {
        _scrollSpeed = 0;
        return;
    }
    const int index = CardIndexAt(ToLocal(screenPos).x);
    if (index < 0) return;
    engine::GameObject* source = gameObject().Find(gameObject().name() + " Card " + std::to_string(index));
    if (!touchEnabled()) return;
    CardInfoPopup* popup = InfoPopup();
    // A finger's tap on a card reaches the strip both as a gesture and as the card's click.
    if (!popup || popup->State == Popup::TState::Showing || popup->State == Popup::TState::Visible) return;
    // One record per stack, in strip order, so the tapped index holds in the popup's list too:
    // with three stacked copies of one card followed by another card, a tap on the second passes
    // index 1, not 3.
    std::vector<RecordPtr> cards;
    cards.reserve(_cardStacks.size());
    for (const CardStack& stack : _cardStacks) cards.push_back(stack.CardData);
    popup->Init(std::move(cards), index, source ? source->GetComponent<CardView>() : nullptr, std::nullopt,
                std::nullopt, false);
    popup->Show();
}

// --- Touch ---

void CardScrollerViewNew::OnPress() {
    if (!_uiItem) return;
    OnDragBegin(_uiItem->touchPosition(), _uiItem->touchPosition());
    // A press that follows another without a release would otherwise leave two listeners, each
    // moving the same drag.
    _uiItem->onInputUpdate.RemoveListener(_inputUpdateListener);
    _inputUpdateListener = _uiItem->onInputUpdate.AddListener(
        *this,
        [this](engine::Vector2 position, engine::Vector2 movement) { OnInputUpdate(position, movement); });
}

void CardScrollerViewNew::OnInputUpdate(engine::Vector2 touchPosition, engine::Vector2 movement) {
    OnDragMove(touchPosition, movement);
}

void CardScrollerViewNew::OnRelease() {
    if (!_uiItem) return;
    _uiItem->onInputUpdate.RemoveListener(_inputUpdateListener);
    _inputUpdateListener = 0;
    OnDragEnd(_uiItem->touchPosition());
}

// OnDragMove and OnDragEnd measure from the values recorded here and keep to the card found here,
// whatever card the finger is over later.
void CardScrollerViewNew::OnDragBegin(engine::Vector2 startPos, engine::Vector2 /*fingerPos*/) {
    _hasTouched = true;
    _dragStartScreenPos = startPos;
    _dragStartPos = ToLocal(startPos);
    _dragStartScrollX = _scrollX;
    _dragStartIndex = CardIndexAt(_dragStartPos.x);
    _lastDragTime = engine::Time::time();
    _totalHorizontalDragDistance = 0;
    _scrollSpeed = 0;
    // May still be set from a swipe or an accepted drop; left set, Update would ignore the new
    // scrolling.
    _draggedOut = false;
    _isDragging = true;
    if (ValidIndex(_dragStartIndex) && touchEnabled())
        if (CardView* card = CardAtIndex(_dragStartIndex)) card->ShowTraits();
}

void CardScrollerViewNew::OnDragMove(engine::Vector2 fingerPos, engine::Vector2 movement) {
    if (!_isDragging) return;
    const engine::Vector3 local = ToLocal(fingerPos);
    // The position is taken from the start of the drag, not added up move by move: from scroll 3,
    // a finger going from x 1 to 0.5 gives 3 - (0.5 - 1) = 3.5.
    const float scrollX = std::clamp(_dragStartScrollX - (local.x - _dragStartPos.x), 0.0f, _maxScrollX);
    const double now = engine::Time::time();
    // Two moves at the same time divide by zero: no change gives NaN, turned into 0, and any
    // change gives infinity, which the clamp cuts to _maxSpeed in its direction.
    float speed = static_cast<float>((scrollX - _scrollX) / (now - _lastDragTime));
    speed = std::isnan(speed) ? 0.0f : std::clamp(speed, -_maxSpeed, _maxSpeed);
    _scrollX = scrollX;
    _scrollSpeed = speed;
    _lastDragTime = now;
    _totalHorizontalDragDistance += std::fabs(movement.x);

    const auto screenHeight = static_cast<float>(engine::Screen::height());
    // The horizontal distance is the whole path, back and forth included. On a screen 1000 high,
    // once it passes 200 this touch can only scroll; before that, a card comes out when the finger
    // is more than 20 above or below its start and further away vertically than sideways.
    const bool allowed =
        EnableDragging && OnCardDragEnd &&
        _totalHorizontalDragDistance <= DISABLE_DRAG_OUT_HORIZONTAL_DISTANCE_THRESHOLD * screenHeight;
    const float vertical = std::fabs(fingerPos.y - _dragStartScreenPos.y);
    const float horizontal = std::fabs(fingerPos.x - _dragStartScreenPos.x);
    if (!allowed || vertical <= horizontal ||
        vertical <= DRAGGED_OUT_VERTICAL_DISTANCE_THRESHOLD * screenHeight)
        return;
    CardView* card = ValidIndex(_dragStartIndex) ? CardAtIndex(_dragStartIndex) : nullptr;
    if (!card) return;
    _draggedOut = true;
    _isDragging = false;
    _scrollSpeed = 0;
    const CardStack& stack = _cardStacks[static_cast<std::size_t>(_dragStartIndex)];
    // The extra widget stands in for the copies left behind, showing one fewer: 3 becomes 2. It
    // takes the card's scale and position before the card is enlarged and lifted below.
    if (stack.Count > 1 && _extraCardViewFull) {
        CardView& extra = *_extraCardViewFull;
        extra.Initialize(stack.CardData, CardView::CardStatus::offScreen, 0, true, stack.Count - 1, false,
                         ShowMasteryCrowns);
        extra.transform().SetLocalScale(card->transform().localScale());
        extra.transform().SetLocalPosition(card->transform().localPosition());
        extra.gameObject().SetActive(true);
        card->ToggleStack(false);
    }
    card->gameObject().GetOrAddComponent<engine::DragItem>().SetEnabled(true);
    card->FragmentsVisible(false);
    card->MasteryTokensVisible(false);
    const float scale = 1.2f * _cardScale;
    card->transform().SetLocalScale({scale, scale, scale});
    card->transform().SetLocalPosition(card->transform().localPosition() + DRAGGED_CARD_OFFSET);
}

void CardScrollerViewNew::OnDragEnd(engine::Vector2 fingerPos) {
    CardView* card = ValidIndex(_dragStartIndex) ? CardAtIndex(_dragStartIndex) : nullptr;
    if (_draggedOut && card) {
        if (auto* drag = card->gameObject().GetComponent<engine::DragItem>()) drag->SetEnabled(false);
        if (OnCardDragEnd && OnCardDragEnd(*this, _dragStartIndex, *card)) {
            Remove(_dragStartIndex);
            if (_stackingCards && _extraCardViewFull && _extraCardViewFull->gameObject().activeSelf())
                RestoreStack(*card);
        } else {
            FlyBack(_dragStartIndex, *card);
        }
        _dragStartIndex = -1;
    } else if (!_draggedOut && card && touchEnabled()) {
        card->HideTraits();
        RestoreCounters(*card);
    }
    if (_isDragging) {
        const engine::Vector3 local = ToLocal(fingerPos);
        _scrollX = std::clamp(_dragStartScrollX - (local.x - _dragStartPos.x), 0.0f, _maxScrollX);
        // From here Update coasts with the speed of the last move, its slowing counted from that
        // move, not from the release.
        _isDragging = false;
    }
}

void CardScrollerViewNew::FlyBack(int index, CardView& view) {
    // The flight ends at the slot still lifted by the drag offset; the completion then places the
    // card in the slot itself, looked up again in case it moved meanwhile.
    const engine::Vector3 slot = GetCardPositionAt(index);
    engine::Transform& moved = view.transform();
    auto tween = std::make_shared<engine::ValueTween<engine::Vector3>>(
        0.2, engine::Ease::OutQuad, [&moved]() { return moved.position(); },
        [&moved](const engine::Vector3& at) { moved.SetPosition(at); }, slot + DRAGGED_CARD_OFFSET);
    engine::Handle<CardView> card = &view;
    tween->SetTarget(view.gameObject());
    tween->OnComplete([this, card, index]() {
        if (!card) return;
        if (touchEnabled()) {
            card->HideTraits();
            RestoreCounters(*card);
        }
        card->transform().SetPosition(GetCardPositionAt(index));
        // Stays set throughout the flight, so scrolling meanwhile asks for no re-lay; the flag
        // below asks for one even if the scroll position is unchanged.
        _draggedOut = false;
        _needsReload = true;
        if (_stackingCards && _extraCardViewFull && _extraCardViewFull->gameObject().activeSelf())
            RestoreStack(*card);
    });
    tween->Play();
}

void CardScrollerViewNew::RestoreCounters(CardView& view) const {
    view.FragmentsVisible(ShowFragments);
    view.MasteryTokensVisible(ShowMasteryTokens);
}

// Needs _extraCardViewFull to be set, which both callers test first.
void CardScrollerViewNew::RestoreStack(CardView& view) {
    view.ToggleStack(true);
    _extraCardViewFull->gameObject().SetActive(false);
}

// --- Swipe ---

void CardScrollerViewNew::OnSwipe(engine::Vector2 startPos, engine::SwipeDirection direction,
                                  float /*velocity*/) {
    if (direction != engine::SwipeDirection::Up && direction != engine::SwipeDirection::Down) return;
    // Set before the listener test, so a vertical swipe ends the scrolling even when nobody
    // listens.
    _draggedOut = true;
    _isDragging = false;
    if (OnCardSwipeOut.listenerCount() == 0) return;
    const int index = CardIndexAt(ToLocal(startPos).x);
    if (ValidIndex(index)) OnCardSwipeOut.Invoke(*this, index, direction);
}
