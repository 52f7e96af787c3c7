#pragma once
// One column of a recycling card grid: a top and a bottom card widget bound to two definitions.
// Locked cards are drawn with the not-owned look; the archive's recycled cards show their level
// and count.
#include "cardviews/CardView.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class CardsColumn : public engine::Component {
  public:
    using CardPtr = CardView::CardPtr;

    engine::Handle<CardView> TopCard;
    engine::Handle<CardView> BottomCard;

    // A missing card hides its widget.
    void Init(CardPtr topCard, CardPtr bottomCard, bool topUnlocked, bool bottomUnlocked,
              bool queryOwnMasteryIfMissing, bool maxLevelOn);
    // The combo grid: the top card is the partner of the first input, the bottom its combo.
    void VisualizeAsCombo(int firstInputID, bool firstInputUnloked);
    // The two cards as a recipe, bannered by what the player knows of their combo.
    void VisualizeAsCardWithComboFeedback();
    // Levels and stats of the shown widgets at level 1 or each card's maximum level, in place.
    void RefreshCardStats(CardPtr card1, CardPtr card2, bool maxLevel);

    bool TopUnlocked() const { return _topUnlocked; }
    bool BottomUnlocked() const { return _bottomUnlocked; }
    bool MaxLevelOn() const { return _maxLevelOn; }

  private:
    void Bind(CardView* widget, const CardPtr& card, bool unlocked) const;
    static void RefreshStats(CardView* widget, const CardPtr& card, bool maxLevel);

    bool _topUnlocked = false;
    bool _bottomUnlocked = false;
    bool _queryOwnMasteryIfMissing = false;
    bool _maxLevelOn = false;
};
