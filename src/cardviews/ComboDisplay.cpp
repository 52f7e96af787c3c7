/*
 * Shows a recipe as two ingredient cards and a result, and forwards the panel button's events.
 * Init binds the button, makes the missing cards, stores the click callback and then fills the
 * three slots, with ShowResult choosing between the owned card and a preview. Later presses scale
 * the panel and toggle traits on whichever cards exist.
 */
#include "cardviews/ComboDisplay.h"

#include "core/Managers.h"
#include "state/ComboManager.h"

namespace {

// The panel's cards are made without press handlers of their own: the panel's button shows traits.
CardView* MakeCard(RecipeCardSlot& slot, const engine::Handle<PrefabProxy>& proxy) {
    // A slot keeps its card across Init calls, so a reused row loads each prefab once.
    if (slot.card) return slot.card.get();
    if (!proxy) return nullptr;
    slot.card = proxy->LoadPrefab<CardView>();
    return slot.card.get();
}

}  // namespace

void ComboDisplay::Start() {
    BindButton();
}

// Bound once, by Start or by the first Init, whichever comes first: a row filled and tapped in the
// frame it was made has not started yet.
void ComboDisplay::BindButton() {
    if (!_button || _buttonBound) return;
    _buttonBound = true;
    _button->onClick.AddListener(*this, [this](engine::Vector2) {
        // Calls a copy, because the callback may run Init again and replace _onClick while it is
        // still executing.
        const std::function<void()> click = _onClick;
        if (click) click();
    });
    _button->onPress.AddListener(*this, [this](engine::Vector2) { Press(true); });
    _button->onRelease.AddListener(*this, [this](engine::Vector2) { Press(false); });
}

void ComboDisplay::Press(bool pressed) {
    const float scale = pressed ? kPressedScale : 1.0f;
    if (PanelTransform) PanelTransform->transform().SetLocalScale({scale, scale, scale});
    // Cards are looked up at press time, since the button can be bound before any card is made.
    for (CardView* card : {Card1(), Card2(), ResultCard()}) {
        if (!card) continue;
        if (pressed) {
            card->ShowTraits();
        } else {
            card->HideTraits();
        }
    }
}

void ComboDisplay::Init(const Combo& combo, bool card1InInventory, bool card2InInventory,
                        bool comboResearched, std::function<void()> onClick, bool showBanner) {
    BindButton();
    MakeCard(card1_, CardProxy1);
    MakeCard(card2_, CardProxy2);
    MakeCard(result_, ResultCardProxy);
    _onClick = std::move(onClick);
    card1_.Show(combo.comboCard1ID(), card1InInventory);
    card2_.Show(combo.comboCard2ID(), card2InInventory);
    // The recipe counts as owned only when both ingredients are in the inventory; one missing card
    // is enough to lose the needsResearch banner.
    ShowResult(combo, card1InInventory && card2InInventory, comboResearched, showBanner);
}

void ComboDisplay::ShowResult(const Combo& combo, bool bothOwned, bool researched, bool showBanner) {
    CardView* result = ResultCard();
    const ComboManager* combos = Managers::Combo();
    if (!result || !combos) return;
    // Checked before ownership, so a researched combo shows as enabled even if its ingredients are
    // missing.
    if (researched) {
        result->Initialize(combos->GetComboResultCard(combo), CardView::CardStatus::offScreen, 0, true, 0,
                           false, false);
        result->BannerType(showBanner ? CardView::Banner::checkmark : CardView::Banner::none);
        result->enable();
        return;
    }
    // Both ingredients enter the preview at level 1, whatever levels the player holds.
    result->Initialize(combos->CalculatePreviewComboStats(combo, 1, 1), 1);
    if (bothOwned) {
        result->BannerType(showBanner ? CardView::Banner::needsResearch : CardView::Banner::none);
        result->enable();
    } else {
        result->BannerType(CardView::Banner::none);
        // The disabled look goes with the banner mode: with showBanner false, a result whose
        // ingredients are missing still shows enabled.
        if (showBanner) {
            result->disable();
        } else {
            result->enable();
        }
    }
}
