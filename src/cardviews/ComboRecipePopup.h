#pragma once
// One combo recipe: its two ingredient cards and the card they make, with a line on the recipe's
// state (available with the shown card, researched, ready to research, ingredients not owned).
#include <string>

#include "ui/PrefabProxy.h"
#include "cardviews/CardView.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/Combo.h"
#include "ui/Popup.h"

class ComboRecipePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ComboRecipePopup";

    engine::Handle<PrefabProxy> CardProxy1, CardProxy2, CardProxy3;
    engine::Handle<engine::Label> Message;

    using Popup::Init;
    // Fills the popup; the caller shows it.
    ComboRecipePopup& Init(const Combo& combo, bool card1InInventory, bool card2InInventory, bool comboResearched,
                           bool isPreview);

    // First ingredient, second ingredient, result; made from their placeholders on first use.
    CardView* Card1() const { return _card1.get(); }
    CardView* Card2() const { return _card2.get(); }
    CardView* Card3() const { return _card3.get(); }

    static void RegisterTemplate();

  private:
    engine::Handle<CardView> _card1, _card2, _card3;
};
