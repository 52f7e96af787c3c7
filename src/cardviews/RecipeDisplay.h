#pragma once
// The two recipe cards of a combo, each lit when the player owns it, with a needs-research banner
// (both cards owned, the combo not yet) and a researched check. The card widgets are made from
// their placeholders on first use and reused; a card held down shows its traits.
#include "cardviews/CardView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "records/Combo.h"
#include "ui/PrefabProxy.h"

// A card widget made from its placeholder once, with its press showing the card's traits.
struct RecipeCardSlot {
    engine::Handle<PrefabProxy> proxy;
    engine::Handle<CardView> card;
    int pressListener = 0;
    int releaseListener = 0;

    // The widget, made when missing; null without a placeholder or template.
    CardView* Make(const engine::Component& owner);
    void Detach();
    // The recipe card's definition at level 1, lit when owned.
    void Show(int cardID, bool owned);
};

class RecipeDisplay : public engine::Component {
  public:
    engine::Handle<PrefabProxy> CardProxy1;
    engine::Handle<PrefabProxy> CardProxy2;
    engine::Handle<engine::GameObject> NeedsResearchBanner;
    engine::Handle<engine::GameObject> ResearchedCheck;

    void Init(const Combo& recipe);
    CardView* Card1() const { return slot1_.card.get(); }
    CardView* Card2() const { return slot2_.card.get(); }

    void OnDestroy() override;

  private:
    RecipeCardSlot slot1_;
    RecipeCardSlot slot2_;
};
