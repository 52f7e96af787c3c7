// Cards coming out of the decks: the player's draws dealt from the left edge into the hand, the
// hand closing up to make room, and the opponent's played card flying from its deck to the play
// position, where it hovers until the play presentation takes it over. Waits and tweens here run
// in combat time.
#include <string>
#include <utility>

#include "assets/AudioManager.h"
#include "battle/BoardAnimationScope.h"
#include "battle/BoardView.h"
#include "battle/CombatAnimator.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/DeckDisplay.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Physics.h"
#include "engine/TweenTo.h"
#include "records/Card.h"
#include "records/ServiceCombatCardMapData.h"
#include "state/CardManager.h"

namespace {

// Must match the end of DealOne's last turn, which starts at 0.75 and takes 0.25 seconds.
// DealCards waits this long before it resets the hand.
constexpr double kDealFlightSeconds = 1.0;
constexpr double kHandShiftSeconds = 0.25;
// 100 legs of 0.5 seconds bob for 50 seconds. The number is even, so the last leg ends at the
// starting height.
constexpr int kHoverLegs = 100;
constexpr float kHoverLift = 0.1f;
constexpr double kHoverLegSeconds = 0.5;

void PlaySound(const std::string& sound, double delay = 0) {
    AudioManager* audio = Managers::Audio();
    if (!audio) return;
    if (delay > 0) {
        // The delayed sound runs as a coroutine of the audio manager, so it does not hold up the
        // caller.
        audio->StartCoroutine(audio->PlaySoundWithDelay(sound, true, static_cast<float>(delay)));
    } else {
        audio->PlaySound(sound);
    }
}

void SetColliderOn(engine::GameObject& card, bool on) {
    if (auto* box = card.GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
}

// Above 180 the angle turns the short way, as a negative one.
float Signed(float angle) {
    // 350 becomes -10, while 180 stays 180.
    return angle > 180 ? angle - 360 : angle;
}

}  // namespace

// Creates all new cards hidden, makes room for them, then lets them fly in one after another. The
// list is taken by value because the routine outlives the call and reads it again after its waits.
engine::Routine BoardView::DealCards(std::vector<EntityPtr> cards) {
    BoardAnimationScope raised(*this);
    // A card that already has an object is dropped; dealing it again would overwrite its entry in
    // allCards.
    std::erase_if(cards, [this](const EntityPtr& card) { return !card || GetObjectByUID(card->CardUID); });
    // Both counts are taken before the hand grows. With 3 cards held and 2 dealt, the total is 5
    // and the new cards get slots 3 and 4.
    const int current = static_cast<int>(hand.size());
    const int total = current + static_cast<int>(cards.size());
    std::vector<ObjectHandle> dealt;
    for (const EntityPtr& card : cards) {
        engine::GameObject& object = CardObject(card);
        object.SetTag(CardInfoPopup::kTutorialHighlightTag);
        // The collider stays off until the card has landed; DealOne's last callback turns it on.
        SetColliderOn(object, false);
        // ShiftCardsInHand skips inactive cards, so the old cards move aside while the new ones
        // wait for DealOne.
        object.SetActive(false);
        hand.push_back(object.handle());
        dealt.push_back(object.handle());
    }

    co_yield ShiftCardsInHand(total);

    if (PlayerDeckDisplay) {
        if (auto pile = PlayerDeckDisplay->DrawCardsTween(static_cast<int>(cards.size()), false)) pile->Play();
    }
    // Also gives the last shift time to finish, because ShiftCardsInHand returns before that.
    co_yield CombatAnimator::CombatWait(0.3);

    for (std::size_t k = 0; k < dealt.size(); ++k) {
        engine::GameObject* card = dealt[k].get();
        // The object may have gone during one of the waits, so each handle is checked again.
        if (!card) continue;
        const int slot = current + static_cast<int>(k);
        DealOne(*card, slot, total);
        // Flights overlap, starting 0.2 seconds apart. Two cards take 0.2 + 1.0 seconds in all,
        // since the last one is followed by the full flight time.
        if (k + 1 < dealt.size()) co_yield CombatAnimator::CombatWait(0.2);
    }
    if (!dealt.empty()) co_yield CombatAnimator::CombatWait(kDealFlightSeconds);
    ResetHand();
}

void BoardView::DealOne(engine::GameObject& card, int slot, int total) {
    engine::Transform& transform = card.transform();
    // The path runs in world space, but hand positions are local to the container, so the target
    // is converted first.
    const engine::Vector3 target = CardsInHandContainer
                                       ? CardsInHandContainer->transform().TransformPoint(CardInHandPosition(slot, total))
                                       : CardInHandPosition(slot, total);
    const float z0 = target.z - 0.8f;
    const engine::Vector3 start{-10, 0, z0};
    transform.SetLocalScale({0.5f, 0.5f, 0.5f});
    transform.SetPosition(start);
    transform.SetEulerAngles({0, 0, -100});
    // The start pose is set in world space before the card gets its parent. From here on the scale
    // and turn tweens work in the container's space, as the hand layout does.
    if (CardsInHandContainer) card.SetParent(CardsInHandContainer.get(), true);
    card.SetActive(true);
    if (CardView* view = card.GetComponent<CardView>()) view->showCardBack();

    const float scale = CardInHandScale(slot, total);
    const engine::Vector3 turn{0, 0, Signed(CardInHandRotation(slot, total).z)};
    auto flight = CombatGoTween::Create();
    flight->Insert(0, engine::TweenTo::Path(transform, {start, {0, 0, z0}, target}, engine::PathSpace::World,
                                            kDealFlightSeconds, engine::Ease::InOutQuad));
    flight->Insert(0, engine::TweenTo::LocalRotation(transform, {0, 0, 0}, 0.5, engine::Ease::InQuad));
    flight->Insert(0.5, engine::TweenTo::LocalScale(transform, {scale, scale, scale}, 0.5, engine::Ease::InQuad));
    auto last = engine::TweenTo::LocalRotation(transform, turn, 0.25, engine::Ease::InQuad);
    // The callbacks run later, when the card or the board may be gone, so they hold handles and
    // check them.
    const ObjectHandle held = card.handle();
    const engine::Handle<BoardView> self = this;
    // Starts at 0.75, after the first rotation has brought the card upright at 0.5, and turns the
    // face up during the last quarter of the flight.
    last->OnBegin([held] {
        if (!held) return;
        Quobbly::Utils::ScreenUtil::SetLayer(held.get(), "Default", true);
        if (CardView* view = held->GetComponent<CardView>())
            view->flipCard(static_cast<float>(CombatAnimator::Speed()));
    });
    last->OnComplete([held, self] {
        if (!held || !self) return;
        engine::Vector3 angles = held->transform().localEulerAngles();
        // Drops whatever y angle the card has at this point and keeps the fan angle about z.
        angles.y = 0;
        held->transform().SetLocalEulerAngles(angles);
        SetColliderOn(*held, true);
        // Counted on landing, so the deck label goes down one card at a time.
        --self->playerNumCardsRemaining;
        if (self->PlayerDeckCount) self->PlayerDeckCount->SetText(std::to_string(self->playerNumCardsRemaining));
        PlaySound("Combat/quobbly_dealing_cards");
    });
    flight->Insert(0.75, last);
    flight->SetTarget(card);
    flight->Play();
}

engine::Routine BoardView::ShiftCardsInHand(int totalCount) {
    // A negative count means the hand as it stands. A larger count than the hand holds spreads the
    // cards as if the missing ones were there, which leaves the gap for a deal.
    if (totalCount < 0) totalCount = static_cast<int>(hand.size());
    // Works on a copy, because the hand may change during the waits and that would break the loop.
    const std::vector<ObjectHandle> held = hand;
    for (std::size_t i = 0; i < held.size(); ++i) {
        engine::GameObject* card = held[i].get();
        if (!card || !card->activeSelf()) continue;
        engine::Transform& transform = card->transform();
        const int slot = static_cast<int>(i);
        auto shift = CombatGoTween::Create();
        shift->Insert(0, engine::TweenTo::LocalPosition(transform, CardInHandPosition(slot, totalCount),
                                                        kHandShiftSeconds, engine::Ease::InOutQuad));
        shift->Insert(0, engine::TweenTo::LocalRotation(transform, CardInHandRotation(slot, totalCount),
                                                        kHandShiftSeconds, engine::Ease::InOutQuad));
        shift->SetTarget(*card);
        shift->Play();
        // Shifts start 0.1 seconds apart but last 0.25. With 4 cards the routine returns after 0.4
        // seconds, while the last card moves until 0.55.
        co_yield CombatAnimator::CombatWait(0.1);
    }
}

// Runs in stages: draw, flight, flip, hover. Each stage checks skipActions and the card again,
// because both can change during a wait; a skip drops the remaining stages but still reaches the
// count at the end.
engine::Routine BoardView::ShowOpponentDraw(engine::Handle<engine::GameObject> playedCard) {
    int drawn = 1;
    const CardView* played = playedCard ? playedCard->GetComponent<CardView>() : nullptr;
    if (played && opponentLeaderCardID != 0) {
        const CardManager* catalogue = Managers::Card();
        const auto leader = catalogue ? catalogue->GetCardByID(opponentLeaderCardID) : nullptr;
        // The defense card of the opponent's leader does not count as a draw, so neither the pile
        // nor the deck count changes for it.
        if (leader && leader->DefenseCardID != 0 && leader->DefenseCardID == played->CardID()) drawn = 0;
    }
    if (!skipActions && playedCard) {
        playedCard->SetActive(false);
        if (drawn > 0 && OpponentDeckDisplay) {
            if (auto pile = OpponentDeckDisplay->DrawCardsTween(drawn, true)) pile->Play();
        }
        co_yield CombatAnimator::CombatWait(0.4);
    }
    if (!skipActions && playedCard) {
        engine::GameObject& card = *playedCard;
        engine::Transform& transform = card.transform();
        card.SetActive(true);
        if (CardView* view = card.GetComponent<CardView>()) view->showCardBack();
        if (CardsOnBoardContainer) card.SetParent(CardsOnBoardContainer.get(), true);
        transform.SetLocalScale({0.5f, 0.5f, 0.5f});
        const engine::Vector3 start{-12, 2, -4};
        transform.SetPosition(start);
        transform.SetEulerAngles({0, 0, 260});
        engine::Vector3 end{0, 0, -5};
        float scale = 0.5f;
        if (PlayResultCard) {
            const engine::Transform& result = PlayResultCard->gameObject().transform();
            end.x = result.position().x;
            end.y = result.position().y;
            const float container = CardsOnBoardContainer ? CardsOnBoardContainer->transform().lossyScale().x : 1;
            // Turns the result card's world scale into a local one: 1.2 in a container scaled to 2
            // gives 0.6. A container scale of 0 would divide by zero, so the scale then stays 0.5.
            if (container != 0) scale = result.lossyScale().x / container;
        }
        auto flight = CombatGoTween::Create();
        flight->Insert(0, engine::TweenTo::Path(transform, {start, {-1, 1, -4}, end}, engine::PathSpace::World, 1,
                                                engine::Ease::InOutQuad));
        flight->Insert(0, engine::TweenTo::LocalScale(transform, {scale, scale, scale}, 1, engine::Ease::InOutQuad));
        flight->SetTarget(card);
        flight->Play();
        auto turn = CombatGoTween::Create();
        // From 260 to 360 is a turn of 100 degrees that ends upright; a target of 0 would name the
        // same pose but a sweep of 260 degrees the other way.
        turn->Insert(0, engine::TweenTo::LocalRotation(transform, {0, 0, 360}, 0.5, engine::Ease::InQuad));
        turn->SetTarget(card);
        turn->Play();
        // Shorter than the flight of 1 second, so the flip falls into its last quarter.
        co_yield CombatAnimator::CombatWait(0.75);
    }
    if (!skipActions && playedCard) {
        engine::GameObject& card = *playedCard;
        PlaySound("Combat/quobbly_card_opponent_flip", 0.31);
        card.transform().SetEulerAngles({});
        auto upright = CombatGoTween::Create();
        upright->Insert(0, engine::TweenTo::LocalRotation(card.transform(), {}, 0.25, engine::Ease::InQuad));
        upright->SetTarget(card);
        upright->Play();
        if (CardView* view = card.GetComponent<CardView>())
            view->flipCard(static_cast<float>(CombatAnimator::Speed()));
        // 0.75 + 0.25 completes the flight, so the hover's relative steps start from the landing
        // point and not from the middle of the path.
        co_yield CombatAnimator::CombatWait(0.25);
    }
    if (!skipActions && playedCard) {
        Quobbly::Utils::ScreenUtil::SetLayer(playedCard.get(), "Default", true);
        co_yield HoverCard(playedCard);
    }
    // Stands outside the stages so that the count is right after a skip too.
    opponentNumCardsRemaining -= drawn;
    if (OpponentDeckCount) OpponentDeckCount->SetText(std::to_string(opponentNumCardsRemaining));
}

engine::Routine BoardView::HoverCard(engine::Handle<engine::GameObject> card) {
    if (!card) co_return;
    // One relative leg up, one down, and so on: it bobs until its tweens are stopped.
    auto bob = CombatGoTween::Create();
    double at = 0;
    for (int leg = 0; leg < kHoverLegs; ++leg) {
        auto step = engine::TweenTo::LocalPosition(card->transform(), {0, leg % 2 == 0 ? kHoverLift : -kHoverLift, 0},
                                                   kHoverLegSeconds, engine::Ease::InOutQuad);
        // Relative steps add to the card's position, so the hover works wherever the card has
        // landed.
        step->SetRelative(true);
        bob->Insert(at, step);
        at += kHoverLegSeconds;
    }
    bob->SetTarget(*card);
    bob->Play();
    if (CardView* view = card->GetComponent<CardView>()) view->SetRarityGlowActive(true);
    // Waits for just the first leg. The bobbing goes on after the routine has ended.
    co_yield CombatAnimator::CombatWait(0.5);
}
