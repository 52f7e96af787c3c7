/*
 * Fills a popup with two ingredient cards, their result and a status message. Init runs the base
 * Init, makes the cards that do not exist yet, shows the ingredients, then picks the result's data
 * and finally its message, banner and enabled state. It returns the popup itself so the caller can
 * chain further calls.
 */
#include "cardviews/ComboRecipePopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

// Does nothing when the card exists already, so calling Init again reuses the same widgets.
void MakeCard(engine::Handle<CardView>& card, const engine::Handle<PrefabProxy>& proxy) {
    if (!card && proxy) card = proxy->LoadPrefab<CardView>();
}

// An ingredient at level 1, greyed when the player does not own it.
void ShowIngredient(CardView* card, int cardID, bool owned) {
    const CardManager* cards = Managers::Card();
    if (!card || !cards) return;
    // An id without a definition leaves the card's content alone, but the owned state below is
    // still applied.
    if (auto model = cards->GetCardByID(cardID)) card->Initialize(model, 1);
    owned ? card->enable() : card->disable();
}

}  // namespace

ComboRecipePopup& ComboRecipePopup::Init(const Combo& combo, bool card1InInventory, bool card2InInventory,
                                         bool comboResearched, bool isPreview) {
    Popup::Init();
    MakeCard(_card1, CardProxy1);
    MakeCard(_card2, CardProxy2);
    MakeCard(_card3, CardProxy3);
    ShowIngredient(Card1(), combo.comboCard1ID(), card1InInventory);
    ShowIngredient(Card2(), combo.comboCard2ID(), card2InInventory);
    const ComboManager* combos = Managers::Combo();
    CardView* result = Card3();
    if (result && combos) {
        // Falls back to the level 1 preview when the combo is researched but no result card is
        // returned.
        auto owned = comboResearched ? combos->GetComboResultCard(combo) : nullptr;
        if (owned) {
            result->Initialize(owned, CardView::CardStatus::offScreen, 0);
        } else if (auto preview = combos->CalculatePreviewComboStats(combo, 1, 1)) {
            result->Initialize(preview, 1);
        }
    }
    std::string message;
    CardView::Banner banner = CardView::Banner::none;
    bool enabled = true;
    // The order of these cases matters: preview mode wins over everything, so it shows no banner
    // and an enabled result even when an ingredient is missing. Research comes next, so a
    // researched combo never reports missing cards.
    if (isPreview) {
        message = LocalizationUtil::LocalizeMessage("Combo Available with This Card!", "Combo Preview Message");
    } else if (comboResearched) {
        message = LocalizationUtil::LocalizeMessage("Combo Researched!", "Combo Discovered Message");
        banner = CardView::Banner::checkmark;
    } else if (!card1InInventory || !card2InInventory) {
        message = LocalizationUtil::LocalizeMessage("Recipe Cards Not Owned", "Combo Cards Not Owned Message");
        // Only this case greys the result; one missing ingredient is enough.
        enabled = false;
    } else {
        message = LocalizationUtil::LocalizeMessage("Combo Ready to Research!", "Combo Ready to Research Message");
        banner = CardView::Banner::needsResearch;
    }
    if (Message) Message->SetText(message);
    // Applied whether or not a result card was found above, so a reused widget does not keep the
    // banner of the previous recipe.
    if (result) {
        result->BannerType(banner);
        enabled ? result->enable() : result->disable();
    }
    return *this;
}
