/*
 * Keeps two counts, the cards left in the deck and the card backs shown, and builds the tweens
 * that drop the pile in and draw from it. The pile's laid-out positions are remembered once and
 * every tween is measured from them, so earlier movement does not add up. Initialize sets both
 * counts and the backs' sprites. DrawCardsTween moves the counts on while building, so tweens
 * should be built in the order they are to be played.
 */
#include "cardviews/DeckDisplay.h"

#include <algorithm>
#include <optional>
#include <string>

#include "assets/SpriteManager.h"
#include "core/CheckedMath.h"
#include "core/Managers.h"
#include "engine/Random.h"
#include "engine/TweenTo.h"
#include "engine/UiSpriteView.h"
#include "records/SkillType.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"

using engine::Ease;
using engine::GameObject;
using engine::TweenTo;
using engine::Vector3;

void DeckDisplay::Start() {
    RememberPile();
}

void DeckDisplay::RememberPile() {
    // Reading the positions again later would store cards displaced by a tween. The first call
    // also sets the shown count to the whole pile, so Initialize calls this before setting its
    // own.
    if (remembered_) return;
    remembered_ = true;
    numVisibleCards_ = PileSize();
    originalCardPositions_.clear();
    // An empty slot stores a zero vector to keep the indexes in step with Cards.
    for (const auto& card : Cards)
        originalCardPositions_.push_back(card ? card->transform().localPosition() : Vector3{});
}

Vector3 DeckDisplay::Original(int index) const {
    return index >= 0 && index < static_cast<int>(originalCardPositions_.size())
               ? originalCardPositions_[index]
               : Vector3{};
}

void DeckDisplay::Initialize(int numCards, int commanderTypeID) {
    RememberPile();
    // A count from the battle reply; a negative one shows an empty pile.
    numCardsRemaining_ = std::max(0, numCards);
    numVisibleCards_ = std::clamp(numCards, 0, PileSize());
    const CardManager* cards = Managers::Card();
    const Quobbly::Data::UnitIP* ip = cards ? cards->GetUnitIPByID(commanderTypeID) : nullptr;
    SpriteManager* sprites = Managers::Sprite();
    const auto dress = [ip, sprites](GameObject& card) {
        auto* sprite = card.GetComponent<engine::SpriteView>();
        // The backs load on their own; nothing waits for them.
        if (sprite && ip && sprites)
            engine::Forget(sprites->LoadSprite(sprite, std::optional<SpriteData>(ip->CardBackSprite())));
    };
    for (int k = 0; k < PileSize(); ++k) {
        if (!Cards[k]) continue;
        // With 10 backs and 4 cards, indexes 6 to 9 are shown and 0 to 5 hidden.
        Cards[k]->SetActive(k >= PileSize() - numVisibleCards_);
        dress(*Cards[k]);
    }
    for (const auto& top : TopCards) {
        if (!top) continue;
        top->SetActive(false);
        dress(*top);
    }
}

std::shared_ptr<engine::TweenFlow> DeckDisplay::DeckDropInTween() {
    RememberPile();
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    float a = 2;
    double d1 = 0.15, d2 = 0.1;
    // All cards start together, but each flies one unit further out and takes longer. The first
    // lands after 0.15 + 0.1 + 0.05 = 0.30 s, the second after 0.17 + 0.13 + 0.05 = 0.35 s, so
    // they settle one after another.
    for (int k = PileSize() - numVisibleCards_; k < PileSize(); ++k) {
        if (k < 0 || !Cards[k]) continue;
        engine::Transform& card = Cards[k]->transform();
        const Vector3 o = Original(k);
        card.SetLocalPosition(o);
        const float r = engine::Random::Range(-0.15f, 0.15f);
        const float t = engine::Random::Range(-15.0f, 15.0f);
        flow->Insert(0, TweenTo::LocalPosition(card, o + Vector3{a + r, 0, 0}, d1, Ease::OutQuad));
        flow->Insert(0, TweenTo::LocalRotation(card, {0, 0, t}, d1, Ease::OutQuad));
        flow->Insert(d1, TweenTo::LocalPosition(card, o + Vector3{-0.1f, 0, 0}, d2, Ease::InQuad));
        flow->Insert(d1, TweenTo::LocalRotation(card, {0, 0, 0}, d2, Ease::InQuad));
        flow->Insert(d1 + d2, TweenTo::LocalPosition(card, o, 0.05, Ease::OutQuad));
        a += 1;
        d1 += 0.02;
        d2 += 0.03;
    }
    return flow;
}

std::shared_ptr<engine::TweenFlow> DeckDisplay::DrawCardsTween(int numCardsToDraw, bool forOpponent) {
    RememberPile();
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    const PlayerManager* player = Managers::Player();
    flow->SetTimeScale(player ? player->CombatSpeedSetting() : 1);
    // Raises the shown count to the number drawn where needed, but never above the pile's size.
    numVisibleCards_ = std::min(PileSize(), std::max(numVisibleCards_, numCardsToDraw));
    for (int i = 0; i < numCardsToDraw; ++i) {
        GameObject* card = nullptr;
        Vector3 start;
        // With 5 shown and 7 remaining, three draws go: 5 < 7 and 5 < 6 each fly a top card, then
        // 5 < 5 fails and pile card 0 goes, leaving 4 shown and 4 remaining.
        if (numVisibleCards_ < numCardsRemaining_) {
            // Top cards are used in turn. With two of them the third draw takes the first again,
            // starting at 0.4 s, when that card's 0.4 s flight ends.
            if (!TopCards.empty()) card = TopCards[i % TopCards.size()].get();
            start = Original(0);
        } else if (numVisibleCards_ > 0) {
            const int k = PileSize() - numVisibleCards_;
            card = Cards[k].get();
            start = Original(k);
            --numVisibleCards_;
        }
        const float r = engine::Random::Range(0.4f, 0.5f);
        const float tilt =
            forOpponent ? engine::Random::Range(10.0f, 20.0f) : engine::Random::Range(-20.0f, -10.0f);
        numCardsRemaining_ = checked::Sub(numCardsRemaining_, 1);
        // A draw without a card back has been counted already; it just leaves its 0.2 s slot
        // empty.
        if (!card) continue;
        engine::Transform& moved = card->transform();
        auto chain = engine::TweenChain::Create();
        auto lift = engine::TweenFlow::Create();
        lift->Insert(0, TweenTo::LocalPosition(moved, start + Vector3{r, forOpponent ? -0.25f : 0.25f, 0},
                                               0.2, Ease::InOutQuad));
        lift->Insert(0, TweenTo::LocalRotation(moved, {0, 0, tilt}, 0.2, Ease::InOutQuad));
        chain->Append(lift);
        chain->Append(TweenTo::LocalPosition(moved, start + Vector3{-0.7f, 0, 0}, 0.2, Ease::InQuad));
        const engine::Handle<GameObject> shown = card->handle();
        // Placed when the chain begins, not while building, because one top card can serve several
        // draws of the same flow. The handle is checked in case the card is gone by then.
        chain->OnBegin([shown, start] {
            if (!shown) return;
            shown->transform().SetLocalPosition(start);
            shown->SetActive(true);
        });
        chain->OnComplete([shown] {
            if (shown) shown->SetActive(false);
        });
        flow->Insert(0.2 * i, chain);
    }
    return flow;
}

// Has to run before the display's first use, since the positions are remembered only once. Each
// back sits 0.03 higher and 0.01 lower in z than the one before, so the third is at y 0.06, z
// -0.02.
void DeckDisplay::Build(DeckDisplay& display, int pileCards, int topCards) {
    GameObject& root = display.gameObject();
    for (int k = 0; k < pileCards; ++k) {
        GameObject& card = GameObject::Create("Card" + std::to_string(k + 1), &root);
        card.AddComponent<engine::SpriteView>("cardBack");
        card.transform().SetLocalPosition({0, 0.03f * static_cast<float>(k), -0.01f * static_cast<float>(k)});
        display.Cards.push_back(card.handle());
    }
    for (int k = 0; k < topCards; ++k) {
        GameObject& card = GameObject::Create("TopCard" + std::to_string(k + 1), &root);
        card.AddComponent<engine::SpriteView>("cardBack");
        card.SetActive(false);
        display.TopCards.push_back(card.handle());
    }
}
