// The combo grid over a small catalogue of its own: which view and recipes each card opens with
// (also from the active deck), the entries' order and the flattened list, the card each filter
// kind reads, the sorts, the name search, the kind buttons and the max toggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../state/ComboItemFixture.h"
#include "cardviews/CardView.h"
#include "collection/ComboGridPopup.h"
#include "engine/Templates.h"
#include "records/Card.h"
#include "records/Combo.h"
#include "records/ICardCatalog.h"

namespace {

using Kind = CardFilter::FilterComboType;

// Characters 11 (trait "beast"), 12 (none), 13 (trait "alpha"), 14 (no recipe); objects 21 to 24
// (no traits); combos 31 (two recipes) to 36.
const char* kGridCatalogue = R"({
  "card_data": {
    "11": {"id": 11, "name": "Ada", "card_type": 1, "rarity": 3, "health": 30, "attack": 10, "trait": ["beast"],
           "release_time": 300, "upgrade": [{"level": 2, "health": 50, "attack": 20}]},
    "12": {"id": 12, "name": "Bo", "card_type": 1, "rarity": 4, "health": 40, "attack": 12, "release_time": 100,
           "upgrade": [{"level": 2, "health": 60, "attack": 25}]},
    "13": {"id": 13, "name": "cyra", "card_type": 1, "rarity": 4, "health": 5, "attack": 30, "trait": ["alpha"],
           "release_time": 200},
    "14": {"id": 14, "name": "Lone", "card_type": 1, "rarity": 1, "health": 5, "attack": 1},
    "21": {"id": 21, "name": "Blade", "card_type": 2, "rarity": 2, "health": 5, "attack": 5, "release_time": 50,
           "upgrade": [{"level": 2, "health": 9, "attack": 9}]},
    "22": {"id": 22, "name": "Shield", "card_type": 2, "rarity": 1, "health": 9, "attack": 1, "release_time": 40},
    "23": {"id": 23, "name": "Axe", "card_type": 2, "rarity": 1, "health": 2, "attack": 20, "release_time": 30},
    "24": {"id": 24, "name": "Drum", "card_type": 2, "rarity": 1, "health": 3, "attack": 3, "release_time": 60},
    "31": {"id": 31, "name": "Sword Dance", "card_type": 4, "rarity": 3, "health": 1, "attack": 1},
    "32": {"id": 32, "name": "Bash", "card_type": 4, "rarity": 4, "health": 1, "attack": 1},
    "33": {"id": 33, "name": "Cyclone", "card_type": 4, "rarity": 2, "health": 1, "attack": 1},
    "34": {"id": 34, "name": "Wall", "card_type": 4, "rarity": 1, "health": 1, "attack": 1},
    "35": {"id": 35, "name": "Chop", "card_type": 4, "rarity": 2, "health": 1, "attack": 1},
    "36": {"id": 36, "name": "March", "card_type": 4, "rarity": 4, "health": 1, "attack": 1}
  },
  "combo_data": [
    {"card_id": 31, "cards": {"card1": 11, "card2": 21}},
    {"card_id": 32, "cards": {"card1": 12, "card2": 21}},
    {"card_id": 33, "cards": {"card1": 13, "card2": 21}},
    {"card_id": 34, "cards": {"card1": 11, "card2": 22}},
    {"card_id": 31, "cards": {"card1": 12, "card2": 22}},
    {"card_id": 35, "cards": {"card1": 11, "card2": 23}},
    {"card_id": 36, "cards": {"card1": 11, "card2": 24}}
  ]
})";

// Opens one grid, built from its template in SetUp, on cards of the small catalogue. Tests reopen
// that same grid for case after case, so they also check that Init leaves nothing behind from the
// card before.
class ComboGridPopupTest : public comboitemtest::ComboItemFixture {
  protected:
    void SetUp() override {
        ComboItemFixture::SetUp();
        // The catalogue goes in before the grid is made and before Open looks a card up in it.
        Dispatch(kGridCatalogue);
        ComboGridPopup::RegisterTemplate();
        engine::GameObject* object = engine::Templates::Instantiate(ComboGridPopup::kTemplate);
        ASSERT_NE(object, nullptr);
        grid = object->GetComponent<ComboGridPopup>();
        ASSERT_NE(grid, nullptr);
    }

    // Looks the card up by id and passes the same five ids in each test, so that differences in
    // the result come from the card and the two flags.
    ComboGridPopup& Open(int cardID, bool maxLevel = false, bool fromDeck = false) {
        const auto card = CardCatalog::GetCardByID(cardID);
        EXPECT_NE(card, nullptr) << cardID;
        return grid->Init(*card, maxLevel, {11, 12, 13, 21, 22}, fromDeck);
    }
    // A missing card becomes 0 and isn't skipped, so that the positions still match the columns of
    // the grid.
    static std::vector<int> Ids(const ComboGridPopup::Entries& entries, bool top) {
        std::vector<int> ids;
        for (const auto& entry : entries) {
            const auto& card = top ? entry.topCard : entry.bottomCard;
            ids.push_back(card ? card->ID : 0);
        }
        return ids;
    }
    // Goes through GetFilteredCard, so the result depends on the kind chosen last: the same
    // entries give partners under one kind and previews under another.
    std::vector<int> Filtered(const ComboGridPopup::Entries& entries) const {
        std::vector<int> ids;
        for (const auto& entry : entries) {
            const auto card = grid->GetFilteredCard(entry);
            ids.push_back(card ? card->ID : 0);
        }
        return ids;
    }
    // Sets nothing but the order and its direction, so no entry is filtered out and a test sees
    // the sort alone.
    static CardFilter Sorted(TSortOrder order, bool reverse = false) {
        CardFilter filter;
        filter.SortOrder = order;
        filter.ReverseOrder = reverse;
        return filter;
    }

    ComboGridPopup* grid = nullptr;
};

// The expected orders follow from the catalogue. For object 21 the partners are 13 ("alpha"), 11
// ("beast") and 12 (no trait), with their results 33, 31 and 32 beneath. For character 11, Blade
// comes first with rarity 2; Axe, Drum and Shield all have rarity 1 and so go by name, giving 21,
// 23, 24, 22.
TEST_F(ComboGridPopupTest, Open_TheViewRecipesAndOrderByCardKind) {
    struct Case {
        int card;
        bool comboView;
        std::vector<int> tops, bottoms;
        std::vector<bool> toggles;  // character, left object, right object, combo
    };
    // Object 21: the partner on top, traits first ("alpha" before "beast"), then the rest.
    // Character 11: neither objects nor previews tell apart by traits or rarity: the partner's rarity,
    // then its name.
    // Combo 31: its recipes' ingredients; the trait card 11 before 12.
    const std::vector<Case> cases = {
        {21, false, {13, 11, 12}, {33, 31, 32}, {true, false, false, true}},
        {11, false, {21, 23, 24, 22}, {31, 35, 36, 34}, {false, true, false, true}},
        {31, true, {11, 12}, {21, 22}, {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Open(c.card);
        EXPECT_EQ(grid->ComboView(), c.comboView);
        EXPECT_EQ(Ids(grid->ComboCards(), true), c.tops);
        EXPECT_EQ(Ids(grid->ComboCards(), false), c.bottoms);
        // The two groups of objects exclude each other: one is shown exactly when the other is
        // hidden.
        EXPECT_EQ(grid->_comboViewObjects.front()->activeSelf(), c.comboView);
        EXPECT_EQ(grid->_cardViewObjects.front()->activeSelf(), !c.comboView);
        // Collected in the order of Case::toggles, so that one comparison covers the four. Two are
        // visible in each case, one for the top row and one for the bottom row.
        EXPECT_EQ((std::vector<bool>{grid->_characterToggle->gameObject().activeSelf(),
                                     grid->_leftObjectToggle->gameObject().activeSelf(),
                                     grid->_rightObjectToggle->gameObject().activeSelf(),
                                     grid->_comboToggle->gameObject().activeSelf()}),
                  c.toggles);
        // The kind a fresh grid starts with: the first ingredient for a combo, the resulting combo
        // for a character or an object.
        EXPECT_EQ(grid->FilterCardType(), c.comboView ? Kind::ByFirstCard : Kind::ByResultCard);
        EXPECT_EQ(grid->_filterDescription->text(), "No Filter Applied");
        // Flattened: top 1, bottom 1, top 2, bottom 2 ...
        std::vector<int> flat;
        for (const auto& card : grid->_scroller->Cards()) flat.push_back(card ? card->ID : 0);
        std::vector<int> expected;
        // Builds the expected list column by column; for object 21 it is 13, 33, 11, 31, 12, 32.
        for (std::size_t i = 0; i < c.tops.size(); ++i) {
            expected.push_back(c.tops[i]);
            expected.push_back(c.bottoms[i]);
        }
        EXPECT_EQ(flat, expected);
    }
    // Reads the grid as the last case left it, which is why the combo must stay at the end of the
    // cases.
    EXPECT_EQ(grid->DisplayedCard()->ID, 31) << "a combo shows its best preview card";
}

TEST_F(ComboGridPopupTest, FromDeck_OneColumnPerDistinctPartnerOfTheActiveDeck) {
    // Units, deck and the choice of active deck go in together; active_deck 1 refers to the
    // deck_id below. The deck lists 22 before 21, so the expected order can't come from the deck's
    // own.
    Dispatch(R"({"user_data": {"user_id": 100001, "active_deck": 1},
                 "user_units": [{"unit_id": 22, "unit_index": 1, "level": 1}, {"unit_id": 21, "unit_index": 2, "level": 1},
                                {"unit_id": 21, "unit_index": 3, "level": 1}, {"unit_id": 12, "unit_index": 4, "level": 1},
                                {"unit_id": 11, "unit_index": 5, "level": 1}],
                 "user_decks": [{"deck_id": 1, "name": "Main", "units": [
                     {"unit_id": 22, "unit_index": 1, "level": 1}, {"unit_id": 21, "unit_index": 2, "level": 1},
                     {"unit_id": 21, "unit_index": 3, "level": 1}, {"unit_id": 12, "unit_index": 4, "level": 1},
                     {"unit_id": 11, "unit_index": 5, "level": 1}]}]})");
    Open(11, false, true);
    // Only object partners make columns: 21 gives combo 31 and 22 gives combo 34. Blade comes
    // first as the rarer one. The objects 23 and 24 have recipes with 11 too but aren't in the
    // deck, so they are missing.
    EXPECT_FALSE(grid->ComboView());
    // Objects only, the card itself and the character 12 left out, the two copies of 21 once.
    EXPECT_EQ(Ids(grid->ComboCards(), true), (std::vector<int>{21, 22}));
    EXPECT_EQ(Ids(grid->ComboCards(), false), (std::vector<int>{31, 34}));
    // Two columns of two cards each.
    EXPECT_EQ(grid->_scroller->Cards().size(), 4u);
}

// The card read depends on the view as well as the kind. For combo 31 the first and second cards
// are its ingredients. For character 11 the second card is the partner object. For object 21 the
// first-card kind gives 21 itself for each of its three entries, not the partners on top.
TEST_F(ComboGridPopupTest, FilteredCard_PerKindAndView) {
    struct Case {
        int card;
        Kind kind;
        std::vector<int> filtered;
    };
    const std::vector<Case> cases = {
        {31, Kind::ByFirstCard, {11, 12}}, {31, Kind::BySecondCard, {21, 22}}, {21, Kind::ByFirstCard, {21, 21, 21}},
        {21, Kind::ByResultCard, {33, 31, 32}},
        {11, Kind::BySecondCard, {21, 23, 24, 22}}, {11, Kind::ByResultCard, {31, 35, 36, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.card) + " kind " + std::to_string(static_cast<int>(c.kind)));
        Open(c.card);
        // The kind is chosen through the two buttons, as a user would, and what a button means
        // depends on the view: the second card is read by the bottom button for a combo but by the
        // top button for a character.
        if (c.kind == Kind::ByFirstCard) grid->ApplyFilterByTopCard();
        if (c.kind == Kind::ByResultCard) grid->ApplyFilterByBottomCard();
        if (c.kind == Kind::BySecondCard) {
            if (c.card == 31) grid->ApplyFilterByBottomCard();
            else grid->ApplyFilterByTopCard();
        }
        // Fatal, since under another kind the filtered ids below would say nothing about this
        // case.
        ASSERT_EQ(grid->FilterCardType(), c.kind);
        EXPECT_EQ(Filtered(grid->ComboCards()), c.filtered);
    }
}

// The toggles behave as one choice: turning one on turns the one before it off. The character
// toggle isn't used for a character's own grid, where the top row holds objects.
TEST_F(ComboGridPopupTest, KindButtons_ChooseTheKindAndSetTheToggles) {
    Open(11);  // a character: the top button reads the partner object
    grid->ApplyFilterByTopCard();
    EXPECT_EQ(grid->FilterCardType(), Kind::BySecondCard);
    EXPECT_TRUE(grid->_leftObjectToggle->isOn());
    EXPECT_FALSE(grid->_comboToggle->isOn());
    EXPECT_FALSE(grid->_characterToggle->isOn());
    grid->ApplyFilterByBottomCard();
    EXPECT_EQ(grid->FilterCardType(), Kind::ByResultCard);
    EXPECT_TRUE(grid->_comboToggle->isOn());
    EXPECT_FALSE(grid->_leftObjectToggle->isOn());

    // Opening another card drops the kind chosen before; the combo view starts again on the first
    // ingredient.
    Open(31);
    EXPECT_TRUE(grid->_characterToggle->isOn());
    grid->ApplyFilterByBottomCard();
    EXPECT_EQ(grid->FilterCardType(), Kind::BySecondCard);
    EXPECT_TRUE(grid->_rightObjectToggle->isOn());
    EXPECT_FALSE(grid->_characterToggle->isOn());
}

// The six orders are run in both directions on the partners of character 11. Alpha gives Axe,
// Blade, Drum, Shield; Defense goes by health, 9, 5, 3, 2; New goes by the latest release, 60, 50,
// 40, 30. Power puts Drum (3/3) before Shield (1/9), so it isn't the plain sum of attack and
// health. Foiled finds no foil to go by and keeps the built order.
TEST_F(ComboGridPopupTest, Sorts_OnTheFilteredCardAndTheirReverse) {
    // A character's partners: Blade 21 (5/5, released 50), Shield 22 (1/9, 40), Axe 23 (20/2, 30),
    // Drum 24 (3/3, 60); unsorted: Blade (the rarer), then by name.
    struct Case {
        TSortOrder order;
        std::vector<int> partners;
    };
    const std::vector<Case> cases = {
        {TSortOrder::Alpha, {23, 21, 24, 22}},   {TSortOrder::Attack, {23, 21, 24, 22}},
        {TSortOrder::Defense, {22, 21, 24, 23}}, {TSortOrder::Power, {23, 21, 24, 22}},
        {TSortOrder::New, {24, 21, 22, 23}},     {TSortOrder::Foiled, {21, 23, 24, 22}},
    };
    for (const Case& c : cases) {
        for (bool reverse : {false, true}) {
            SCOPED_TRACE(ToString(c.order) + (reverse ? " reversed" : ""));
            // Reopened for each direction so that a sort starts from the built order and not from
            // the result of the one before.
            Open(11);
            grid->ApplyFilterByTopCard();
            ASSERT_EQ(grid->FilterCardType(), Kind::BySecondCard);
            grid->ApplyFilter(Sorted(c.order, reverse));
            std::vector<int> expected = c.partners;
            // Reversing turns the whole list round, ties included: Foiled reversed is 22, 24, 23,
            // 21 although nothing sets those cards apart.
            if (reverse) std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(Filtered(grid->FilteredComboCards()), expected);
            // The tag for new cards belongs to this order alone and must go off again with the
            // others.
            EXPECT_EQ(grid->_scroller->ShowNewTag, c.order == TSortOrder::New);
            EXPECT_NE(grid->_filterDescription->text(), "No Filter Applied");
        }
    }
    // The filter goes back to its defaults on the grid as the last case left it, sorted and
    // reversed, so the built order must have been kept beside the sorted one.
    grid->ApplyFilter(CardFilter{});
    EXPECT_EQ(Filtered(grid->FilteredComboCards()), (std::vector<int>{21, 23, 24, 22})) << "cleared: the built order";
    EXPECT_EQ(grid->_filterDescription->text(), "No Filter Applied");
}

// The search reads the card of the current kind, here the partner. "E" finds Blade, Axe and Shield
// but not Drum, and keeps them in the built order.
TEST_F(ComboGridPopupTest, Search_AnyLetterCaseAnywhereInTheFilteredCardsName) {
    Open(11);
    grid->ApplyFilterByTopCard();
    EXPECT_FALSE(grid->_clearSearchButton->activeSelf());
    const struct {
        const char* text;
        std::vector<int> partners;
    } cases[] = {{"bLA", {21}}, {"E", {21, 23, 22}}, {"ax", {23}}, {"zzz", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each search starts from the full list: "E" after "bLA" finds three cards, where
        // narrowing the earlier result would leave just Blade.
        grid->FilterByName(c.text);
        EXPECT_EQ(Filtered(grid->FilteredComboCards()), c.partners);
        // Holds for "zzz" as well: the button follows the search text, not the number of hits, so
        // an empty grid can still be brought back.
        EXPECT_TRUE(grid->_clearSearchButton->activeSelf());
        EXPECT_EQ(grid->_scroller->Cards().size(), 2 * c.partners.size());
    }
    // Gives the box a text for ClearNameFilter to empty. The search for "zzz" still applies at
    // this point, so the return to four entries shows that the list was rebuilt.
    grid->_searchInput->SetText("sh", false);
    grid->ClearNameFilter();
    EXPECT_TRUE(grid->_searchInput->text().empty());
    EXPECT_FALSE(grid->_clearSearchButton->activeSelf());
    EXPECT_EQ(grid->FilteredComboCards().size(), 4u);

    // A filter that matches nothing empties the grid, with or without a search.
    CardFilter mythic;
    // The partners have rarity 1 or 2, so rarity 5 matches none of them.
    mythic.Rarities = {5};
    grid->ApplyFilter(mythic);
    EXPECT_TRUE(grid->FilteredComboCards().empty());
    EXPECT_TRUE(grid->_scroller->Cards().empty());
}

TEST_F(ComboGridPopupTest, MaxToggle_RaisesTheLargeCardAndRebuildsEveryPreview) {
    Open(11);
    ASSERT_EQ(grid->_card->Level(), 1);
    std::vector<int> before;
    // Keeps the numbers and not the cards, because the toggle replaces the previews. The attack is
    // read from level 1 of the preview, where the strength of its ingredients shows.
    for (const auto& entry : grid->ComboCards()) before.push_back(entry.bottomCard->getLevel(1).Attack);
    grid->_maxButton->SetIsOn(true);
    EXPECT_EQ(grid->_card->Level(), 2) << "Ada at her max level";
    ASSERT_EQ(grid->ComboCards().size(), before.size());
    // Blade's preview (31) now reads Ada and Blade at level 2; every preview is a new card.
    const auto& blade = grid->ComboCards()[0];
    ASSERT_EQ(blade.topCard->ID, 21);
    EXPECT_GT(blade.bottomCard->getLevel(1).Attack, before[0]);
    for (const auto& entry : grid->ComboCards()) {
        const auto& shown = grid->_scroller->Cards();
        // Compares the cards themselves and not their ids: a scroller still holding the old
        // previews would show the same ids with the old numbers.
        EXPECT_NE(std::find(shown.begin(), shown.end(), entry.bottomCard), shown.end()) << entry.bottomCard->ID;
    }
    grid->_maxButton->SetIsOn(false);
    EXPECT_EQ(grid->_card->Level(), 1);
    // Switching back gives exactly the first value, so the raise isn't added on top of an earlier
    // one.
    EXPECT_EQ(grid->ComboCards()[0].bottomCard->getLevel(1).Attack, before[0]);
}

TEST_F(ComboGridPopupTest, BadInput_NoCombosOrAnUnknownCardGiveAnEmptyGrid) {
    // Card 14 is in the catalogue but no recipe names it, so this is an ordinary empty result and
    // not an error.
    Open(14);
    EXPECT_TRUE(grid->ComboCards().empty());
    EXPECT_TRUE(grid->_scroller->Cards().empty());
    EXPECT_EQ(grid->_filterDescription->text(), "No Filter Applied");
    // Carries just an id that the catalogue doesn't have, and so no levels to raise.
    Quobbly::Data::Card unknown;
    unknown.ID = 999999;
    // The unknown card goes in once with the max flag and once from the deck, so both ways of
    // building the entries have to cope with it.
    grid->Init(unknown, true, {}, false);
    EXPECT_TRUE(grid->ComboCards().empty());
    grid->Init(unknown, false, {}, true);
    EXPECT_TRUE(grid->ComboCards().empty());
}

}  // namespace
