/*
 * Fills a pair of card widgets and then, on request, restyles them as part of a combo grid or as a
 * recipe. Init stores the unlock and level flags and binds both widgets through Bind. The two
 * Visualize methods read those stored unlock flags and the widgets' card ids, so they belong after
 * Init. RefreshCardStats changes level and stats in place, without binding again and without
 * touching the stored flags.
 */
#include "cardviews/CardsColumn.h"

#include "core/Managers.h"
#include "records/Card.h"
#include "state/ComboManager.h"

namespace {

int LevelOf(const Quobbly::Data::Card& card, bool maxLevel) {
    return maxLevel ? card.MaxLevel() : 1;
}

// Without a combo manager nothing counts as learned, so callers fall through to their unlock
// checks.
bool ComboLearned(int a, int b) {
    const ComboManager* combos = Managers::Combo();
    return combos && combos->IsComboLearned(a, b);
}

// Banner and look of a recipe card; a card of an unknown recipe is disabled.
void Dress(CardView& widget, CardView::Banner banner, bool disabled) {
    widget.BannerType(banner);
    if (disabled) {
        widget.disable();
    } else {
        // A recycled widget may come from a disabled cell.
        widget.enable();
    }
}

}  // namespace

void CardsColumn::Init(CardPtr topCard, CardPtr bottomCard, bool topUnlocked, bool bottomUnlocked,
                       bool queryOwnMasteryIfMissing, bool maxLevelOn) {
    _topUnlocked = topUnlocked;
    _bottomUnlocked = bottomUnlocked;
    _queryOwnMasteryIfMissing = queryOwnMasteryIfMissing;
    _maxLevelOn = maxLevelOn;
    Bind(TopCard.get(), topCard, topUnlocked);
    Bind(BottomCard.get(), bottomCard, bottomUnlocked);
}

// The hidden state is undone on the next bind with a card, because a recycled column may have had
// an empty cell before.
void CardsColumn::Bind(CardView* widget, const CardPtr& card, bool unlocked) const {
    if (!widget) return;
    if (!card) {
        widget->gameObject().SetActive(false);
        return;
    }
    widget->gameObject().SetActive(true);
    int level = LevelOf(*card, _maxLevelOn);
    int stack = 0;
    // An unlocked card's recycled record overrides the level chosen above, even with max level on:
    // a record of level 3 and count 2 gives level 3 and stack 2, not MaxLevel(). A locked card
    // ignores its record and keeps stack 0.
    if (unlocked && card->RecycledCard) {
        level = card->RecycledCard->Level;
        stack = card->RecycledCard->Count;
    }
    widget->Initialize(card, level, false, false, !unlocked, _queryOwnMasteryIfMissing, stack, 0, false);
}

void CardsColumn::VisualizeAsCombo(int firstInputID, bool firstInputUnloked) {
    CardView* bottom = BottomCard.get();
    if (!bottom) return;
    if (!bottom->HasDataLoaded()) {
        bottom->gameObject().SetActive(true);
        return;
    }
    const int topID = TopCard ? TopCard->CardID() : 0;
    // A learned combo wins over the unlock flags, so the checkmark shows even when an ingredient
    // is locked.
    if (ComboLearned(firstInputID, topID)) {
        Dress(*bottom, CardView::Banner::checkmark, false);
        // Bind drew a locked card with the not-owned look; a learned combo has to clear it.
        bottom->ChangeNotOwnedFX(false);
    } else if (firstInputUnloked && _topUnlocked) {
        Dress(*bottom, CardView::Banner::needsResearch, false);
    } else {
        Dress(*bottom, CardView::Banner::none, true);
    }
}

void CardsColumn::VisualizeAsCardWithComboFeedback() {
    CardView* top = TopCard.get();
    CardView* bottom = BottomCard.get();
    if (!top || !bottom) return;
    // Both widgets get the same look in each branch, since here they are the two ingredients of
    // one recipe. One locked card is therefore enough to disable the pair when the combo is not
    // learned.
    if (ComboLearned(top->CardID(), bottom->CardID())) {
        for (CardView* widget : {top, bottom}) {
            Dress(*widget, CardView::Banner::checkmark, false);
            widget->ChangeNotOwnedFX(false);
        }
    } else if (_topUnlocked && _bottomUnlocked) {
        for (CardView* widget : {top, bottom}) Dress(*widget, CardView::Banner::needsResearch, false);
    } else {
        for (CardView* widget : {top, bottom}) Dress(*widget, CardView::Banner::none, true);
    }
}

void CardsColumn::RefreshCardStats(CardPtr card1, CardPtr card2, bool maxLevel) {
    RefreshStats(TopCard.get(), card1, maxLevel);
    RefreshStats(BottomCard.get(), card2, maxLevel);
}

// Expects the widget to show this card already: numbers are rewritten, but art and banner stay as
// they are.
void CardsColumn::RefreshStats(CardView* widget, const CardPtr& card, bool maxLevel) {
    if (!widget || !card) return;
    const int level = LevelOf(*card, maxLevel);
    const Quobbly::Data::CardLevelStats stats = card->getLevel(level);
    widget->Skills(stats.Skills);
    widget->Health(stats.Health());
    widget->Attack(stats.Attack);
    widget->Level(level);
    // Keeps the level in the widget's card data in step with the level it displays.
    if (widget->CardData()) widget->CardData()->Level = level;
}
