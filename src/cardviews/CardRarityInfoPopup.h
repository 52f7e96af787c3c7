#pragma once
// The rarity popup of the battle's tutorial: one example card per rarity side by side, the card the
// player just played standing in the place of its own rarity.
#include <memory>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"

class CardRarityInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardRarityInfoPopup";
    static constexpr float kCardSpacing = 2.8f;

    engine::Handle<engine::GameObject> CardsContainer;

    using Popup::Init;
    // The examples in their order; the source card replaces the example of its rarity.
    CardRarityInfoPopup& Init(std::vector<CardView::CardPtr> exampleCards, CardView* sourceCard);

    // The card widgets shown, one per example.
    const std::vector<engine::Handle<CardView>>& Cards() const { return _cards; }

    static void RegisterTemplate();

  private:
    std::vector<engine::Handle<CardView>> _cards;
};
