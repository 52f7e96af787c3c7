/*
 * Fills two card slots from a combo and sets the banner and the check from the inventory. Init
 * hands the placeholders to the slots, makes the widgets and then shows the cards, an order that
 * matters because Show skips a slot without a widget. OnDestroy takes the press listeners off
 * again.
 */
#include "cardviews/RecipeDisplay.h"

#include "core/Managers.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"

CardView* RecipeCardSlot::Make(const engine::Component& owner) {
    // An existing widget is returned before the listeners are added, so repeated Init calls do not
    // double them.
    if (card) return card.get();
    if (!proxy) return nullptr;
    CardView* made = proxy->LoadPrefab<CardView>();
    if (!made) return nullptr;
    card = made;
    if (engine::Button* item = made->UIItem()) {
        engine::Handle<CardView> held(made);
        pressListener = item->onPress.AddListener(owner, [held](engine::Vector2) {
            if (held) held->ShowTraits();
        });
        releaseListener = item->onRelease.AddListener(owner, [held](engine::Vector2) {
            if (held) held->HideTraits();
        });
    }
    return made;
}

void RecipeCardSlot::Detach() {
    if (!card) return;
    if (engine::Button* item = card->UIItem()) {
        item->onPress.RemoveListener(pressListener);
        item->onRelease.RemoveListener(releaseListener);
    }
}

// Without a widget or card manager the slot is left as it was.
void RecipeCardSlot::Show(int cardID, bool owned) {
    const CardManager* cards = Managers::Card();
    if (!card || !cards) return;
    card->Initialize(cards->GetCardByID(cardID), 1);
    if (owned) {
        card->enable();
    } else {
        card->disable();
    }
}

void RecipeDisplay::Init(const Combo& recipe) {
    slot1_.proxy = CardProxy1;
    slot2_.proxy = CardProxy2;
    slot1_.Make(*this);
    slot2_.Make(*this);
    const DeckManager* decks = Managers::Deck();
    const ComboManager* combos = Managers::Combo();
    // A missing manager counts as not owned, so the cards are dimmed and neither banner nor check
    // is shown.
    const bool owned1 = decks && decks->IsCardInInventory(recipe.comboCard1ID());
    const bool owned2 = decks && decks->IsCardInInventory(recipe.comboCard2ID());
    slot1_.Show(recipe.comboCard1ID(), owned1);
    slot2_.Show(recipe.comboCard2ID(), owned2);
    const bool researched = combos && combos->IsComboInInventory(recipe);
    if (NeedsResearchBanner) NeedsResearchBanner->SetActive(owned1 && owned2 && !researched);
    if (ResearchedCheck) ResearchedCheck->SetActive(researched);
}

void RecipeDisplay::OnDestroy() {
    slot1_.Detach();
    slot2_.Detach();
}
