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
    static const Quobbly::Data::Card* Definition(int cardID) {
        return Managers::Card()->GetCardByID(cardID).get();
    }
    static const Combo& Recipe(int card1, int card2) {
        return *Managers::Combo()->GetComboResult(card1, card2);
    }
};

TEST(CardFilter, IsCleared_OnlyWhenNothingIsSet) {
    struct Case {
        const char* name;
        FilterSetup setup;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {"new", [](CardFilter&) {}, true},
        {"shows not filtered", [](CardFilter& f) { f.FilterShows = false; }, true},
        {"reversed", [](CardFilter& f) { f.ReverseOrder = true; }, false},
        {"sort order", [](CardFilter& f) { f.SortOrder = TSortOrder::Alpha; }, false},
        {"rarity", [](CardFilter& f) { f.Rarities = {1}; }, false},
        {"trait", [](CardFilter& f) { f.Traits = {"brave"}; }, false},
        {"fusion", [](CardFilter& f) { f.Fusions = {0}; }, false},
        {"show", [](CardFilter& f) { f.Shows = {1}; }, false},
        {"skill", [](CardFilter& f) { f.Skills = {"heal"}; }, false},
        {"type", [](CardFilter& f) { f.Types = {CardType::Power}; }, false},
        {"research state", [](CardFilter& f) { f.ResearchStates = {ComboResearchState::Ready}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        EXPECT_EQ(filter.IsCleared(), c.cleared);
    }
}

TEST_F(CardFilterTest, CardCriteria_EachCriterionWithItsEmptyListRule) {
    struct Case {
        const char* name;
        FilterSetup setup;
        int cardID;
        int level;
        std::optional<int> rarity;
        bool match;
    };
    const std::vector<Case> cases = {
        {"empty filter", [](CardFilter&) {}, 301, 1, {}, true},
        {"rarity listed", [](CardFilter& f) { f.Rarities = {3}; }, 301, 1, {}, true},
        {"rarity not listed",
         [](CardFilter& f) {
             f.Rarities = {2, 4};
         },
         301,
         1,
         {},
         false},
        {"given rarity replaces the card's", [](CardFilter& f) { f.Rarities = {2}; }, 301, 1, 2, true},
        {"the card's own rarity no longer counts", [](CardFilter& f) { f.Rarities = {3}; }, 301, 1, 2, false},
        {"one trait of the card",
         [](CardFilter& f) {
             f.Traits = {"fused", "brave"};
         },
         301,
         1,
         {},
         true},
        {"second trait of the card", [](CardFilter& f) { f.Traits = {"sly"}; }, 303, 1, {}, true},
        {"trait the card lacks", [](CardFilter& f) { f.Traits = {"sly"}; }, 301, 1, {}, false},
        {"traits compare ordinally", [](CardFilter& f) { f.Traits = {"Brave"}; }, 301, 1, {}, false},
        {"fusion level at level 1", [](CardFilter& f) { f.Fusions = {1}; }, 301, 1, {}, true},
        {"fusion level of another level", [](CardFilter& f) { f.Fusions = {2}; }, 301, 1, {}, false},
        {"fusion level at level 2", [](CardFilter& f) { f.Fusions = {2}; }, 301, 2, {}, true},
        {"fusion level of the given rarity", [](CardFilter& f) { f.Fusions = {1}; }, 301, 2, 2, true},
        {"show listed", [](CardFilter& f) { f.Shows = {2}; }, 302, 1, {}, true},
        {"show not listed", [](CardFilter& f) { f.Shows = {1}; }, 302, 1, {}, false},
        {"shows ignored",
         [](CardFilter& f) {
             f.Shows = {1};
             f.FilterShows = false;
         },
         302,
         1,
         {},
         true},
        {"skill of level 1",
         [](CardFilter& f) {
             f.Skills = {"heal", "strike"};
         },
         301,
         1,
         {},
         true},
        {"skill gained only at level 2", [](CardFilter& f) { f.Skills = {"heal"}; }, 301, 1, {}, false},
        {"skill at level 2", [](CardFilter& f) { f.Skills = {"heal"}; }, 301, 2, {}, true},
        {"card without skills", [](CardFilter& f) { f.Skills = {"strike"}; }, 302, 1, {}, false},
        {"type listed",
         [](CardFilter& f) {
             f.Types = {CardType::Object, CardType::Power};
         },
         304,
         1,
         {},
         true},
        {"type not listed", [](CardFilter& f) { f.Types = {CardType::Character}; }, 302, 1, {}, false},
        {"all criteria must pass",
         [](CardFilter& f) {
             f.Rarities = {3};
             f.Traits = {"sly"};
         },
         301,
         1,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        EXPECT_EQ(filter.IsMatch(Definition(c.cardID), c.level, c.rarity), c.match);
    }
    EXPECT_FALSE(CardFilter().IsMatch(nullptr, 1));
}

TEST_F(CardFilterTest, OwnedCard_IsTestedAtItsLevelWithItsDefinitionsRarity) {
    CardFilter heal;
    heal.Skills = {"heal"};
    EXPECT_FALSE(heal.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .level = 1})));
    EXPECT_TRUE(heal.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .level = 2})));

    // The stats say 5, the definition 3: the definition counts.
    CardFilter epic;
    epic.Rarities = {3};
    EXPECT_TRUE(epic.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .rarity = 5})));
    epic.Rarities = {5};
    EXPECT_FALSE(epic.IsMatch(*MakeCard({.unit = 1, .cardID = 301, .rarity = 5})));
}

TEST_F(CardFilterTest, ComboCriteria_TestTheChosenCardAndTheResultWithTheMeanRarity) {
    struct Case {
        const char* name;
        FilterSetup setup;
        int card1;
        int card2;
        ComboType type;
        bool match;
    };
    const std::vector<Case> cases = {
        {"first card's show", [](CardFilter& f) { f.Shows = {1}; }, 301, 303, ComboType::ByFirstCard, true},
        {"first card's show differs", [](CardFilter& f) { f.Shows = {1}; }, 302, 304, ComboType::ByFirstCard,
         false},
        {"second card's type", [](CardFilter& f) { f.Types = {CardType::Power}; }, 302, 304,
         ComboType::BySecondCard, true},
        {"first card's type", [](CardFilter& f) { f.Types = {CardType::Power}; }, 302, 304,
         ComboType::ByFirstCard, false},
        // 301 (3) and 303 (2): the result, itself of rarity 1, counts as ceil(2.5) = 3.
        {"result at the rounded-up mean rarity", [](CardFilter& f) { f.Rarities = {3}; }, 301, 303,
         ComboType::ByResultCard, true},
        {"result's own rarity does not count", [](CardFilter& f) { f.Rarities = {1}; }, 301, 303,
         ComboType::ByResultCard, false},
        {"result's fusion level at the mean rarity", [](CardFilter& f) { f.Fusions = {1}; }, 301, 303,
         ComboType::ByResultCard, true},
        {"result's fusion level at its own rarity", [](CardFilter& f) { f.Fusions = {0}; }, 301, 303,
         ComboType::ByResultCard, false},
        {"result's own trait", [](CardFilter& f) { f.Traits = {"fused"}; }, 301, 303, ComboType::ByResultCard,
         true},
        {"ingredients' traits do not count", [](CardFilter& f) { f.Traits = {"brave"}; }, 301, 303,
         ComboType::ByResultCard, false},
        {"result's own show", [](CardFilter& f) { f.Shows = {2}; }, 301, 303, ComboType::ByResultCard, true},
        {"result's own skill", [](CardFilter& f) { f.Skills = {"strike"}; }, 301, 303,
         ComboType::ByResultCard, true},
        {"result's own type", [](CardFilter& f) { f.Types = {CardType::Combo}; }, 301, 303,
         ComboType::ByResultCard, true},
        {"another type value", [](CardFilter&) {}, 301, 303, static_cast<ComboType>(7), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        c.setup(filter);
        EXPECT_EQ(filter.IsMatch(Recipe(c.card1, c.card2), c.type), c.match);
    }
}

TEST_F(CardFilterTest, ResearchStates_AloneAndTogether) {
    // 301 + 303 is learned; 302 + 304 is not and both are owned; 304 + 306 is not and 306 is not owned.
    const std::vector<const Combo*> combos = {&Recipe(301, 303), &Recipe(302, 304), &Recipe(304, 306)};
    using S = ComboResearchState;
    struct Case {
        std::vector<S> states;
        std::vector<bool> match;
    };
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
    all.ResearchStates = {S::Completed, S::Ready, S::NotReady};
    all.Rarities = {5};
    EXPECT_FALSE(all.IsMatch(*combos[0], ComboType::ByFirstCard));

    // A pair under research counts as learned.
    SetResearching(302, 304);
    CardFilter completed;
    completed.ResearchStates = {S::Completed};
    EXPECT_TRUE(completed.IsMatch(*combos[1], ComboType::ByFirstCard));
}

TEST_F(CardFilterTest, Description_ListsTheSetCriteriaInOrderWithTheirSeparators) {
    struct Case {
        const char* name;
        FilterSetup setup;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"nothing set", [](CardFilter&) {}, ""},
        {"every criterion; fusions and types are not described",
         [](CardFilter& f) {
             f.ReverseOrder = true;
             f.ResearchStates = {ComboResearchState::Completed, ComboResearchState::NotReady};
             f.Types = {CardType::Character};
             f.SortOrder = TSortOrder::ComboMastery;
             f.Skills = {"strike", "heal"};
             f.Shows = {1, 2};
             f.Fusions = {1};
             f.Traits = {"brave", "sly"};
             f.Rarities = {3, 4};
         },
         "-Rarity: Epic, Legendary\n-Traits: Brave, Sly\n-Shows: Brindle Tales, Cobble Nights\n"
         "-Skills: Mighty Strike, Heal\n-Sort by: ComboMastery\n-Research States: Completed, Not Ready\n"
         "-Reversed\n"},
        {"a repeat of the first item has no separator",
         [](CardFilter& f) {
             f.Rarities = {3, 3, 4, 3};
         },
         "-Rarity: EpicEpic, LegendaryEpic\n"},
        {"skills compare by name",
         [](CardFilter& f) {
             f.Skills = {"strike", "smite", "heal"};
         },
         "-Skills: Mighty StrikeMighty Strike, Heal\n"},
        {"unknown show and skill",
         [](CardFilter& f) {
             f.Shows = {9};
             f.Skills = {"zap"};
         },
         "-Shows: ???\n-Skills: ???\n"},
        {"shows listed even when not filtered",
         [](CardFilter& f) {
             f.Shows = {2};
             f.FilterShows = false;
         },
         "-Shows: Cobble Nights\n"},
        {"sort order alone", [](CardFilter& f) { f.SortOrder = TSortOrder::Alpha; }, "-Sort by: Alpha\n"},
        {"reversal alone", [](CardFilter& f) { f.ReverseOrder = true; }, "-Reversed\n"},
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
    EXPECT_EQ(CardFilter::GetResearchStateString(static_cast<ComboResearchState>(3)), "???");
    EXPECT_EQ(ToString(TSortOrder::Foiled), "Foiled");
    EXPECT_EQ(ToString(static_cast<TSortOrder>(12)), "12");
}

}  // namespace
