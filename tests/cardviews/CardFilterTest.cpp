/*
 * Checks CardFilter by itself: when it counts as cleared, which cards and combos it lets through,
 * and how it describes itself. The table tests give every row a setup function that is applied to
 * a fresh filter, so no criterion carries over to the next row. Tests that need game data take
 * definitions and recipes from the managers that the fixture fills. Combo matching selects a card
 * by its combo type, applies the card criteria to it and then tests the research state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardFilter.h"
#include "core/Managers.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::MakeCard;
using FilterSetup = std::function<void(CardFilter&)>;
using ComboType = CardFilter::FilterComboType;

class CardFilterTest : public cardviewstest::CardListFixture {
  protected:
    // The pointer is borrowed from the manager's card data and must not be kept beyond it.
    static const Quobbly::Data::Card* Definition(int cardID) {
        return Managers::Card()->GetCardByID(cardID).get();
    }
    // Dereferences the lookup at once, so the two ids must form a recipe in the fixture's data.
    static const Combo& Recipe(int card1, int card2) {
        return *Managers::Combo()->GetComboResult(card1, card2);
    }
};

TEST(CardFilter, IsCleared_OnlyWhenNothingIsSet) {
    struct Case {
        const char* name;
        bool cleared;
        FilterSetup setup;
    };
    // A list counts as set when it has an element, whatever its value, so Fusions = {0} is not
    // cleared. FilterShows = false only switches a test off and leaves the filter cleared.
    const std::vector<Case> cases = {
        {"new", true, [](CardFilter&) {}},
        {"shows not filtered", true, [](CardFilter& f) { f.FilterShows = false; }},
        {"reversed", false, [](CardFilter& f) { f.ReverseOrder = true; }},
        {"sort order", false, [](CardFilter& f) { f.SortOrder = TSortOrder::Alpha; }},
        {"rarity", false, [](CardFilter& f) { f.Rarities = {1}; }},
        {"trait", false, [](CardFilter& f) { f.Traits = {"brave"}; }},
        {"fusion", false, [](CardFilter& f) { f.Fusions = {0}; }},
        {"show", false, [](CardFilter& f) { f.Shows = {1}; }},
        {"skill", false, [](CardFilter& f) { f.Skills = {"heal"}; }},
        {"type", false, [](CardFilter& f) { f.Types = {CardType::Power}; }},
        {"research state", false, [](CardFilter& f) { f.ResearchStates = {ComboResearchState::Ready}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        EXPECT_EQ(filter.IsCleared(), c.cleared);
    }
}

TEST_F(CardFilterTest, CardCriteria_EachCriterionWithItsEmptyListRule) {
    // One card at one level, with an optional rarity that takes the place of the card's own, and
    // the expected verdict.
    struct Case {
        const char* name;
        int cardID;
        int level;
        std::optional<int> rarity;
        bool match;
        FilterSetup setup;
    };
    // No rarity given: the card's own.
    constexpr std::optional<int> own = std::nullopt;
    // The fusion level depends on level and rarity together. 301 has rarity 3 and reaches fusion
    // level 1 at level 1 and fusion level 2 at level 2. With a given rarity of 2 it is still at
    // fusion level 1 at level 2.
    const std::vector<Case> cases = {
        {"empty filter", 301, 1, own, true, [](CardFilter&) {}},
        {"rarity listed", 301, 1, own, true, [](CardFilter& f) { f.Rarities = {3}; }},
        {"rarity not listed", 301, 1, own, false,
         [](CardFilter& f) {
             // 301 has rarity 3, which lies between the two values: the list names single rarities
             // and is not a range.
             f.Rarities = {2, 4};
         }},
        {"given rarity replaces the card's", 301, 1, 2, true, [](CardFilter& f) { f.Rarities = {2}; }},
        {"the card's own rarity no longer counts", 301, 1, 2, false, [](CardFilter& f) { f.Rarities = {3}; }},
        {"one trait of the card", 301, 1, own, true,
         [](CardFilter& f) {
             // One listed trait that the card has is enough; it need not have them all.
             f.Traits = {"fused", "brave"};
         }},
        {"second trait of the card", 303, 1, own, true, [](CardFilter& f) { f.Traits = {"sly"}; }},
        {"trait the card lacks", 301, 1, own, false, [](CardFilter& f) { f.Traits = {"sly"}; }},
        {"traits compare ordinally", 301, 1, own, false, [](CardFilter& f) { f.Traits = {"Brave"}; }},
        {"fusion level at level 1", 301, 1, own, true, [](CardFilter& f) { f.Fusions = {1}; }},
        {"fusion level of another level", 301, 1, own, false, [](CardFilter& f) { f.Fusions = {2}; }},
        {"fusion level at level 2", 301, 2, own, true, [](CardFilter& f) { f.Fusions = {2}; }},
        {"fusion level of the given rarity", 301, 2, 2, true, [](CardFilter& f) { f.Fusions = {1}; }},
        {"show listed", 302, 1, own, true, [](CardFilter& f) { f.Shows = {2}; }},
        {"show not listed", 302, 1, own, false, [](CardFilter& f) { f.Shows = {1}; }},
        {"shows ignored", 302, 1, own, true,
         [](CardFilter& f) {
             // 302 belongs to show 2, so this list would turn it away if the show test were still
             // on.
             f.Shows = {1};
             f.FilterShows = false;
         }},
        {"skill of level 1", 301, 1, own, true,
         [](CardFilter& f) {
             // 301 gains heal only at level 2, so at level 1 it passes through strike alone.
             f.Skills = {"heal", "strike"};
         }},
        {"skill gained only at level 2", 301, 1, own, false, [](CardFilter& f) { f.Skills = {"heal"}; }},
        {"skill at level 2", 301, 2, own, true, [](CardFilter& f) { f.Skills = {"heal"}; }},
        {"card without skills", 302, 1, own, false, [](CardFilter& f) { f.Skills = {"strike"}; }},
        {"type listed", 304, 1, own, true,
         [](CardFilter& f) {
             // The values of one list are alternatives; 304 passes as a Power card.
             f.Types = {CardType::Object, CardType::Power};
         }},
        {"type not listed", 302, 1, own, false, [](CardFilter& f) { f.Types = {CardType::Character}; }},
        {"all criteria must pass", 301, 1, own, false,
         [](CardFilter& f) {
             // The rarity fits and the trait does not. Values within a list are alternatives, but
             // every criterion that is set has to pass.
             f.Rarities = {3};
             f.Traits = {"sly"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        EXPECT_EQ(filter.IsMatch(Definition(c.cardID), c.level, c.rarity), c.match);
    }
    // Null is refused even by the empty filter, which lets any real card through.
    EXPECT_FALSE(CardFilter().IsMatch(nullptr, 1));
}

TEST_F(CardFilterTest, OwnedCard_IsTestedAtItsLevelWithItsDefinitionsRarity) {
    // The same filter refuses the card at level 1 and accepts it at level 2, so the level is taken
    // from the owned card itself.
    CardFilter heal;
    heal.Skills = {"heal"};
    EXPECT_FALSE(heal.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .level = 1})));
    EXPECT_TRUE(heal.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .level = 2})));

    // The stats say 5, the definition 3: the definition counts.
    CardFilter epic;
    epic.Rarities = {3};
    EXPECT_TRUE(epic.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .rarity = 5})));
    // The reverse check: if the rarity in the stats counted, {5} would match and {3} would not.
    epic.Rarities = {5};
    EXPECT_FALSE(epic.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .rarity = 5})));
}

TEST_F(CardFilterTest, ComboCriteria_TestTheChosenCardAndTheResultWithTheMeanRarity) {
    // A pair of ingredients, the card of the combo to test and the expected verdict.
    struct Case {
        const char* name;
        int card1;
        int card2;
        ComboType type;
        bool match;
        FilterSetup setup;
    };
    // For the result card only the rarity, and the fusion level that follows from it, comes from
    // the ingredients. Traits, show, skills and type are its own. At level 1 a rarity of 3 gives
    // fusion level 1 and a rarity of 1 gives 0, so the rows with Fusions {1} and {0} tell the mean
    // rarity from the card's own.
    const std::vector<Case> cases = {
        {"first card's show", 301, 303, ComboType::ByFirstCard, true, [](CardFilter& f) { f.Shows = {1}; }},
        {"first card's show differs", 302, 304, ComboType::ByFirstCard, false,
         [](CardFilter& f) { f.Shows = {1}; }},
        {"second card's type", 302, 304, ComboType::BySecondCard, true,
         [](CardFilter& f) { f.Types = {CardType::Power}; }},
        {"first card's type", 302, 304, ComboType::ByFirstCard, false,
         [](CardFilter& f) { f.Types = {CardType::Power}; }},
        // 301 (3) and 303 (2): the result, itself of rarity 1, counts as ceil(2.5) = 3.
        {"result at the rounded-up mean rarity", 301, 303, ComboType::ByResultCard, true,
         [](CardFilter& f) { f.Rarities = {3}; }},
        {"result's own rarity does not count", 301, 303, ComboType::ByResultCard, false,
         [](CardFilter& f) { f.Rarities = {1}; }},
        {"result's fusion level at the mean rarity", 301, 303, ComboType::ByResultCard, true,
         [](CardFilter& f) { f.Fusions = {1}; }},
        {"result's fusion level at its own rarity", 301, 303, ComboType::ByResultCard, false,
         [](CardFilter& f) { f.Fusions = {0}; }},
        {"result's own trait", 301, 303, ComboType::ByResultCard, true,
         [](CardFilter& f) { f.Traits = {"fused"}; }},
        {"ingredients' traits do not count", 301, 303, ComboType::ByResultCard, false,
         [](CardFilter& f) { f.Traits = {"brave"}; }},
        {"result's own show", 301, 303, ComboType::ByResultCard, true, [](CardFilter& f) { f.Shows = {2}; }},
        {"result's own skill", 301, 303, ComboType::ByResultCard, true,
         [](CardFilter& f) { f.Skills = {"strike"}; }},
        {"result's own type", 301, 303, ComboType::ByResultCard, true,
         [](CardFilter& f) { f.Types = {CardType::Combo}; }},
        {"another type value", 301, 303, static_cast<ComboType>(7), false, [](CardFilter&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        // The last row passes a combo type without an enumerator. Its filter is empty and would
        // accept any card, so the refusal comes from the type.
        EXPECT_EQ(filter.IsMatch(Recipe(c.card1, c.card2), c.type), c.match);
    }
}

TEST_F(CardFilterTest, ResearchStates_AloneAndTogether) {
    // 301 + 303 is learned; 302 + 304 is not and both are owned; 304 + 306 is not and 306 is not owned.
    const std::vector<const Combo*> combos = {&Recipe(301, 303), &Recipe(302, 304), &Recipe(304, 306)};
    using S = ComboResearchState;
    struct Case {
        std::vector<S> states;
        // Holds one verdict for each entry of combos, in the same order.
        std::vector<bool> match;
    };
    // The listed states are alternatives and an empty list switches the test off. {Ready,
    // NotReady} lets 302 + 304 and 304 + 306 through but not the learned 301 + 303.
    const std::vector<Case> cases = {
        {{}, {true, true, true}},
        {{S::Completed}, {true, false, false}},
        {{S::Ready}, {false, true, false}},
        {{S::NotReady}, {false, false, true}},
        {{S::Ready, S::NotReady}, {false, true, true}},
        {{S::Completed, S::NotReady}, {true, false, true}},
        {{S::Completed, S::Ready, S::NotReady}, {true, true, true}},
    };
    for (const Case& c : cases) {
        CardFilter filter;
        filter.ResearchStates = c.states;
        for (std::size_t i = 0; i < combos.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.states.size() << " states, combo " << combos[i]->ToString());
            EXPECT_EQ(filter.IsMatch(*combos[i], ComboType::ByFirstCard), c.match[i]);
        }
    }
    // The card criteria come first.
    CardFilter all;
    // With all three states listed every combo passes, as the last row of the table shows. The
    // refusal therefore comes from the rarity: 301 has 3, not 5.
    all.ResearchStates = {S::Completed, S::Ready, S::NotReady};
    all.Rarities = {5};
    EXPECT_FALSE(all.IsMatch(*combos[0], ComboType::ByFirstCard));

    // A pair under research counts as learned.
    SetResearching(302, 304);
    // 302 + 304 was Ready in the table, so the change to research has to come after that loop. The
    // state is looked up at each match, as the same Combo now gives another answer.
    CardFilter completed;
    completed.ResearchStates = {S::Completed};
    EXPECT_TRUE(completed.IsMatch(*combos[1], ComboType::ByFirstCard));
}

TEST_F(CardFilterTest, Description_ListsTheSetCriteriaInOrderWithTheirSeparators) {
    struct Case {
        const char* name;
        std::string text;
        FilterSetup setup;
    };
    // Each criterion that is set adds one line with its own line break, so a filter with nothing
    // set gives an empty string.
    const std::vector<Case> cases = {
        {"nothing set", "", [](CardFilter&) {}},
        {"every criterion; fusions and types are not described",
         "-Rarity: Epic, Legendary\n-Traits: Brave, Sly\n-Shows: Brindle Tales, Cobble Nights\n"
         "-Skills: Mighty Strike, Heal\n-Sort by: ComboMastery\n-Research States: Completed, Not Ready\n"
         "-Reversed\n",
         [](CardFilter& f) {
             // The assignments run opposite to the text: the description has a fixed order of its
             // own, from rarity down to the reversal. Types and Fusions are set as well but add no
             // line.
             f.ReverseOrder = true;
             f.ResearchStates = {ComboResearchState::Completed, ComboResearchState::NotReady};
             f.Types = {CardType::Character};
             f.SortOrder = TSortOrder::ComboMastery;
             f.Skills = {"strike", "heal"};
             f.Shows = {1, 2};
             f.Fusions = {1};
             f.Traits = {"brave", "sly"};
             f.Rarities = {3, 4};
         }},
        {"a repeat of the first item has no separator", "-Rarity: EpicEpic, LegendaryEpic\n",
         [](CardFilter& f) {
             // An item gets a comma only if its name differs from that of the first item. The
             // second and fourth entries equal the first, so they are appended directly, while
             // Legendary gets its comma.
             f.Rarities = {3, 3, 4, 3};
         }},
        {"skills compare by name", "-Skills: Mighty StrikeMighty Strike, Heal\n",
         [](CardFilter& f) {
             // strike and smite are both named Mighty Strike, so smite counts as a repeat of the
             // first item although its id differs.
             f.Skills = {"strike", "smite", "heal"};
         }},
        {"unknown show and skill", "-Shows: ???\n-Skills: ???\n",
         [](CardFilter& f) {
             f.Shows = {9};
             f.Skills = {"zap"};
         }},
        {"shows listed even when not filtered", "-Shows: Cobble Nights\n",
         [](CardFilter& f) {
             // FilterShows affects matching only; the description lists the shows in either case.
             f.Shows = {2};
             f.FilterShows = false;
         }},
        {"sort order alone", "-Sort by: Alpha\n", [](CardFilter& f) { f.SortOrder = TSortOrder::Alpha; }},
        {"reversal alone", "-Reversed\n", [](CardFilter& f) { f.ReverseOrder = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        EXPECT_EQ(filter.GetFilterDescription(), c.text);
    }
}

TEST(CardFilter, ResearchStateString_NamesEachStateAndMarksOthers) {
    EXPECT_EQ(CardFilter::GetResearchStateString(ComboResearchState::Completed), "Completed");
    EXPECT_EQ(CardFilter::GetResearchStateString(ComboResearchState::Ready), "Ready");
    EXPECT_EQ(CardFilter::GetResearchStateString(ComboResearchState::NotReady), "Not Ready");
    // The cast gives a value outside the three named states, which must still produce a text.
    EXPECT_EQ(CardFilter::GetResearchStateString(static_cast<ComboResearchState>(3)), "???");
    EXPECT_EQ(ToString(TSortOrder::Foiled), "Foiled");
    // An unknown sort order is printed as its number, unlike an unknown research state.
    EXPECT_EQ(ToString(static_cast<TSortOrder>(12)), "12");
}

}  // namespace
