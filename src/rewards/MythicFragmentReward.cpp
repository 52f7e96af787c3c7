/*
 * Shows a gain of fragments as a card, a "+n" label and a progress bar. Both Init methods go
 * through Initialize and differ only in where the bar starts. AnimateRoutine then fills the bar to
 * _numFragments, so one of them has to run first.
 */
#include "rewards/MythicFragmentReward.h"

#include <string>

#include "core/Managers.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"

void MythicFragmentReward::Init(CardPtr card, int quantity) {
    Initialize(card, quantity);
    // The count held already includes the gain, so the gain is taken off: 30 held after a gain of
    // 10 starts the bar at 20.
    if (Progress) Progress->Value(static_cast<float>(_numFragments - quantity));
}

void MythicFragmentReward::InitWithoutAnimation(CardPtr card, int quantity) {
    Initialize(card, quantity);
    if (Progress) Progress->Value(static_cast<float>(_numFragments));
}

void MythicFragmentReward::Initialize(CardPtr card, int quantity) {
    if (!_card && CardProxy) _card = CardProxy->LoadPrefab<CardView>();
    if (Text) Text->SetText("+" + std::to_string(quantity));
    if (!card) return;
    const CardManager* cards = Managers::Card();
    const DeckManager* decks = Managers::Deck();
    const std::optional<InventoryCard> owned = decks ? decks->GetMythicCardById(card->ID) : std::nullopt;
    int maximum = 0;
    if (!owned) {
        _cardData = std::make_shared<ServiceCardData>(card->ID, 1);
        _cardData->IsUncrafted = true;
        // A card not owned is measured against the step from level 0 to 1; an owned one at level 3
        // against the step from 3 to 4.
        maximum = cards ? cards->GetCardUpgradeCost(card->Rarity, 0, 1) : 0;
    } else {
        _cardData = std::make_shared<ServiceCardData>(*owned);
        _cardData->IsUncrafted = false;
        maximum = cards ? cards->GetCardUpgradeCost(card->Rarity, owned->Level, owned->Level + 1) : 0;
    }
    if (Progress) Progress->MaxValue(static_cast<float>(maximum));
    if (_card) _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, true, 0, false, false);
    if (Fragment) Fragment->initialize(card);
    const ItemManager* items = Managers::Items();
    // Fragments are counted as inventory items under the card's own ID.
    _numFragments = items ? items->GetNumItem(card->ID) : 0;
}

engine::Routine MythicFragmentReward::AnimateRoutine() {
    if (!Progress) co_return;
    co_yield Progress->ValueTo(static_cast<float>(_numFragments), 1, 0.1f);
    // Progress is tested again because the tile may be destroyed during the wait. A bar short of
    // its maximum ends here without a pulse.
    if (!Progress || Progress->Value() < Progress->MaxValue()) co_return;
    engine::Transform& bar = Progress->transform();
    auto pulse = engine::TweenChain::Create();
    pulse->Append(engine::TweenTo::LocalScale(bar, {1.65f, 1.65f, 1.65f}, 0.2, engine::Ease::OutQuad))
        .Append(engine::TweenTo::LocalScale(bar, {1.5f, 1.5f, 1.5f}, 0.2, engine::Ease::InOutQuad));
    pulse->Play();
    // Covers the two tweens of 0.2 seconds each.
    co_yield engine::WaitForSeconds(0.4);
}
