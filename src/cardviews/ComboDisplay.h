#pragma once
// A combo's two recipe cards and its result card as one pressable, clickable panel: the result is
// the player's combo card when researched, else a preview from the recipe at level 1, bannered and
// lit by what the player owns.
#include <functional>

#include "cardviews/CardView.h"
#include "cardviews/RecipeDisplay.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "records/Combo.h"
#include "ui/PrefabProxy.h"

class ComboDisplay : public engine::Component {
  public:
    static constexpr float kPressedScale = 0.95f;

    engine::Handle<PrefabProxy> CardProxy1;
    engine::Handle<PrefabProxy> CardProxy2;
    engine::Handle<PrefabProxy> ResultCardProxy;
    engine::Handle<engine::GameObject> PanelTransform;
    engine::Handle<engine::Button> _button;

    void Init(const Combo& combo, bool card1InInventory, bool card2InInventory, bool comboResearched,
              std::function<void()> onClick, bool showBanner);
    CardView* Card1() const { return card1_.card.get(); }
    CardView* Card2() const { return card2_.card.get(); }
    CardView* ResultCard() const { return result_.card.get(); }

    void Start() override;

  private:
    void BindButton();
    void Press(bool pressed);
    void ShowResult(const Combo& combo, bool bothOwned, bool researched, bool showBanner);

    RecipeCardSlot card1_;
    RecipeCardSlot card2_;
    RecipeCardSlot result_;
    std::function<void()> _onClick;
    bool _buttonBound = false;
};
