// The board's card objects (made from the pool, destroyed back into it), the slot layout and the
// drag scrolling of the board.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BoardView.h"
#include "battle/CardObjectPool.h"
#include "battle/CombatAnimator.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/Log.h"
#include "engine/TweenTo.h"
#include "engine/UiDragItem.h"
#include "records/ServiceCombatCardMapData.h"
#include "ui/Fader.h"

namespace {

// The map is ordered by position, so its last key is the highest. An empty row gives 0, the same
// as a lone card at position 0, so sizes built on it keep at least 1.75 slots.
int HighestPosition(const std::map<int, BoardView::ObjectHandle>& row) {
    return row.empty() ? 0 : row.rbegin()->first;
}

}  // namespace

engine::Vector3 BoardView::CardOnBoardPosition(int position, bool isOpponent) {
    return {kSlotWidth * static_cast<float>(position), isOpponent ? kOpponentRowY : kPlayerRowY, 0};
}

// Returns null for a null card, a missing pool or a pool with nothing to give. The object is not
// entered in allCards here; CardObject does that.
engine::GameObject* BoardView::CreateCard(std::shared_ptr<ServiceCardData> card) {
    if (!card || !CardPool) return nullptr;
    engine::GameObject* object = CardPool->GetAvailableCard();
    if (!object) return nullptr;
    if (CardView* view = object->GetComponent<CardView>())
        view->Initialize(card, CardView::CardStatus::inHand, 0, true, 0, false, false);
    object->SetName("Card " + std::to_string(card->CardUID));
    return object;
}

void BoardView::DestroyCard(int uid) {
    const auto entry = allCards.find(uid);
    if (entry == allCards.end()) {
        engine::Log::Warning("DestroyCard on a card that's not in allCards dictionary: UID=" +
                             std::to_string(uid));
        return;
    }
    // The pointer is read before the erase, which invalidates the entry. If the object is already
    // gone, dropping the entry is all that is left to do.
    engine::GameObject* card = entry->second.get();
    allCards.erase(entry);
    if (card) ReturnCardObject(*card);
}

// Undoes what the board changed on the object (alpha, dragging, its listeners) so that the next
// card to use it starts fresh.
void BoardView::ReturnCardObject(engine::GameObject& object) {
    engine::GameObject* card = &object;
    ForgetCardObject(*card);
    if (auto* fader = card->GetComponent<Fader>()) fader->SetAlpha(1);
    if (auto* drag = card->GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    if (CardView* view = card->GetComponent<CardView>(); view && view->_uiItem) {
        // ListenToCard runs again when the object is reused, so this board's old listeners have to
        // go first.
        view->_uiItem->onPress.RemoveListeners(*this);
        view->_uiItem->onRelease.RemoveListeners(*this);
        view->_uiItem->onClick.RemoveListeners(*this);
    }
    if (CardPool && CardPool->Owns(card)) {
        CardPool->ReturnCard(card);
    } else {
        // Not a pooled card object: nothing would take it back.
        engine::Destroy(card);
    }
}

void BoardView::DestroyCard(engine::GameObject& card) {
    for (const auto& [uid, held] : allCards) {
        if (held.get() == &card) {
            // This erases the entry the loop stands on, so the return must follow at once; another
            // step of the loop would use an invalid iterator.
            DestroyCard(uid);
            return;
        }
    }
    engine::Log::Warning("DestroyCard on a card that's not in allCards dictionary: " + card.name());
}

void BoardView::RemoveCard(int uid) {
    if (engine::GameObject* object = GetObjectByUID(uid)) DestroyCard(*object);
}

// The card must not be null. When the pool gives nothing, a plain object is made instead, which
// ReturnCardObject later destroys because the pool does not own it. An existing entry for the same
// uid is overwritten, so DealCards filters out such cards beforehand.
engine::GameObject& BoardView::CardObject(const EntityPtr& card) {
    engine::GameObject* object = CreateCard(card);
    if (!object) object = &engine::GameObject::Create("Card " + std::to_string(card->CardUID), &gameObject());
    allCards[card->CardUID] = object->handle();
    ListenToCard(*object);
    return *object;
}

engine::Routine BoardView::ScrollBoardToX(float x) {
    engine::GameObject* content = Scroller ? Scroller->content() : nullptr;
    // A running tween would pull against the player's finger, so a touch or drag wins.
    if (!content || isTouching || Scroller->isDragging()) co_return;
    const float c = content->transform().localPosition().x;
    const float visible = Scroller->visibleLength();
    float move = 0;
    // The visible range is -c to visible - c. With c = -2 and a visible length of 10 it is 2 to
    // 12: x = 15 gives a move of -3 and puts x at the right edge, while x = 1 gives a move of 2,
    // back to the start of the board.
    if (x > visible - c) {
        move = -(c + x - visible);
    } else if (x < -c) {
        move = -c;
    }
    if (move == 0) co_return;
    auto scroll = CombatGoTween::Create();
    auto step = engine::TweenTo::LocalPosition(content->transform(), {move, 0, 0}, 0.25, engine::Ease::InOutQuad);
    // The move is a distance and not a target, so the step has to be relative.
    step->SetRelative(true);
    scroll->Insert(0, step);
    scroll->SetTarget(*content);
    scroll->Play();
    co_yield CombatAnimator::CombatWait(0.25);
}

engine::Routine BoardView::ScrollBoardToPosition(int position) {
    co_yield ScrollBoardToX(static_cast<float>(position) * kSlotWidth);
}

engine::Routine BoardView::ScrollBoardToCard(ObjectHandle card) {
    if (!card) {
        engine::Log::Error("Trying to scroll to a non-existent card");
        co_return;
    }
    // Hand cards and leaders are always in view.
    if (!CardsOnBoardContainer || card->parent() != CardsOnBoardContainer.get()) co_return;
    co_yield ScrollBoardToX(card->transform().localPosition().x);
}

void BoardView::UpdateBoardSize() {
    if (!Scroller) return;
    const int rightmost = std::max(HighestPosition(playerBoard), HighestPosition(oppBoard));
    // A rightmost position of 4 gives a length of 5.75 slots.
    Scroller->SetContentLength((static_cast<float>(rightmost) + 1.75f) * kSlotWidth);
}

float BoardView::ScrollLimit(bool towardsLeftEnd) const {
    const float visible = Scroller ? Scroller->visibleLength() : 0;
    // The result is the lowest x the content may take. It turns positive when the content is
    // shorter than the view, which callers handle by capping at 0.
    if (towardsLeftEnd) return visible - (Scroller ? Scroller->contentLength() : 0);
    // Scrolling right stops once the player's rightmost card is in view.
    return visible - (static_cast<float>(HighestPosition(playerBoard)) + 1.75f) * kSlotWidth;
}

void BoardView::MoveBoardTo(float x, bool apply) {
    engine::GameObject* content = Scroller ? Scroller->content() : nullptr;
    if (!content || !apply) return;
    engine::Vector3 position = content->transform().localPosition();
    position.x = x;
    content->transform().SetLocalPosition(position);
}

void BoardView::ScrollBoard(bool scrollLeft) {
    // Each call adds one step of speed in the wanted direction, up to the maximum. After a change
    // of direction the old speed is first worn down.
    scrollSpeed = scrollLeft ? std::min(scrollSpeed + kScrollStep, kMaxScrollSpeed)
                             : std::max(scrollSpeed - kScrollStep, -kMaxScrollSpeed);
    engine::GameObject* content = Scroller ? Scroller->content() : nullptr;
    if (!content) return;
    const float x = content->transform().localPosition().x;
    // The cap at 0 comes last, so a board shorter than the view rests at 0 even when its limit is
    // positive.
    const float next = std::min(std::max(x + scrollSpeed, ScrollLimit(scrollLeft)), 0.0f);
    // Scrolling right is limited by the player's row, and the content may already lie beyond that
    // limit. With x = -8 and a limit of -5.5, next would be -5.5 and jerk the board back, so the
    // move is dropped.
    MoveBoardTo(next, scrollLeft || next < x);
}

// Takes one step off the speed per call, so it has to be called repeatedly until the board stands
// still.
void BoardView::EndScroll() {
    if (scrollSpeed == 0) return;
    const float old = scrollSpeed;
    float speed = old > 0 ? old - kScrollStep : old + kScrollStep;
    // A step's rounding must not leave a speed of almost nothing.
    if (std::abs(speed) < kScrollStep * 0.999f) speed = 0;
    scrollSpeed = speed;
    engine::GameObject* content = Scroller ? Scroller->content() : nullptr;
    if (!content) return;
    const float x = content->transform().localPosition().x;
    // The limit follows the old direction, because the new speed may already be 0 and have no
    // sign.
    const float next = std::min(std::max(x + speed, ScrollLimit(old > 0)), 0.0f);
    MoveBoardTo(next, old > 0 || next < x);
}

void BoardView::OnPlayerSettingsUpdated() {
    CombatAnimator::OnCombatSpeedUpdated();
}
