// The hand's place on the screen, and the player's play that does not land: the server refused it,
// so the cards it took from the hand come back to where they sat.
#include <algorithm>
#include <utility>

#include "battle/BoardView.h"
#include "cardviews/CardView.h"
#include "engine/Tween.h"

void BoardView::HandPlaced() {
    if (!CardsInHandContainer) return;
    const engine::Vector3 placed = CardsInHandContainer->transform().localPosition();
    // The hand area stands for the raised hand; it does not go down with a lowered one, or a card
    // held at its edge would raise and lower the hand in turns.
    if (CardsInHandCollider) {
        engine::Transform& area = CardsInHandCollider->transform();
        area.SetLocalPosition(area.localPosition() + (placed - startHandPosition));
    }
    startHandPosition = placed;
}

void BoardView::TakeForPlay(const std::vector<int>& uids) {
    for (const int uid : uids) {
        if (uid == 0) continue;
        if (std::any_of(takenForPlay_.begin(), takenForPlay_.end(),
                        [uid](const TakenCard& taken) { return taken.uid == uid; }))
            continue;
        engine::GameObject* object = GetObjectByUID(uid);
        if (!object) continue;
        const auto held =
            std::find_if(hand.begin(), hand.end(), [object](const ObjectHandle& card) { return card.get() == object; });
        if (held != hand.end()) {
            takenForPlay_.push_back({uid, false, static_cast<int>(held - hand.begin()), object->handle()});
            continue;
        }
        for (const auto& [slot, card] : playerBoard)
            if (card.get() == object) takenForPlay_.push_back({uid, true, slot, object->handle()});
    }
}

void BoardView::SetAsideForPlay(int uid) {
    const auto taken = std::find_if(takenForPlay_.begin(), takenForPlay_.end(),
                                    [uid](const TakenCard& card) { return card.uid == uid; });
    engine::GameObject* object = GetObjectByUID(uid);
    if (taken == takenForPlay_.end() || !object || taken->object.get() != object) {
        DestroyCard(uid);
        return;
    }
    ForgetCardObject(*object);
    allCards.erase(uid);
    object->SetActive(false);
}

void BoardView::EndCardBeingPlayed() {
    _isCardBeingPlayed = false;
    // The play has landed: the objects set aside go back to the pool.
    std::vector<TakenCard> taken = std::move(takenForPlay_);
    takenForPlay_.clear();
    for (const TakenCard& card : taken) {
        engine::GameObject* object = card.object.get();
        if (!object || object->activeSelf() || GetObjectByUID(card.uid) == object) continue;
        ReturnCardObject(*object);
    }
}

engine::Routine BoardView::ReturnPlayToHand() {
    while (PresentingPlay()) co_yield nullptr;
    if (!_isCardBeingPlayed && takenForPlay_.empty()) co_return;
    std::vector<TakenCard> taken = std::move(takenForPlay_);
    takenForPlay_.clear();
    StillPlayResult();
    for (CardView* face : {PlayLeftCard.get(), PlayRightCard.get(), PlayResultCard.get()})
        if (face) face->gameObject().SetActive(false);
    if (PlayUI) PlayUI->SetActive(false);

    // In the order they sat, each at its old place.
    std::stable_sort(taken.begin(), taken.end(),
                     [](const TakenCard& a, const TakenCard& b) { return a.place < b.place; });
    for (const TakenCard& card : taken) {
        engine::GameObject* object = card.object.get();
        if (!object) continue;
        // A card whose uid has another object by now stays out.
        if (engine::GameObject* now = GetObjectByUID(card.uid); now && now != object) continue;
        engine::Tween::StopAll(*object);
        allCards[card.uid] = object->handle();
        object->SetActive(true);
        if (card.onBoard) {
            int slot = card.place;
            while (playerBoard.contains(slot) && playerBoard.at(slot)) ++slot;
            if (CardsOnBoardContainer) object->SetParent(CardsOnBoardContainer.get(), false);
            playerBoard[slot] = object->handle();
            engine::Transform& transform = object->transform();
            transform.SetLocalPosition(CardOnBoardPosition(slot, false));
            transform.SetLocalEulerAngles({});
            transform.SetLocalScale({kCardOnBoardScale, kCardOnBoardScale, kCardOnBoardScale});
            continue;
        }
        if (InHand(object)) continue;
        if (CardsInHandContainer) object->SetParent(CardsInHandContainer.get(), false);
        const auto place = std::min(static_cast<std::size_t>(std::max(card.place, 0)), hand.size());
        hand.insert(hand.begin() + static_cast<std::ptrdiff_t>(place), object->handle());
        SetCardDraggable(*object, false);
    }
    for (std::size_t i = 0; i < hand.size(); ++i) {
        engine::GameObject* held = hand[i].get();
        if (!held) continue;
        const int slot = static_cast<int>(i);
        const float scale = CardInHandScale(slot);
        engine::Tween::StopAll(*held);
        held->transform().SetLocalPosition(CardInHandPosition(slot));
        held->transform().SetLocalEulerAngles(CardInHandRotation(slot));
        held->transform().SetLocalScale({scale, scale, scale});
    }
    ResetHand();
    _isCardBeingPlayed = false;
}
