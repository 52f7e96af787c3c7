/*
 * Checks how a card list is sorted, filtered and stacked for the scroller, using small hand-made
 * lists whose results are written as unit numbers. ApplySort runs first and yields an ordered list
 * of shared card records; ApplyFilter takes such a list with a Settings value and returns stacks.
 * Because many ties fall back on the incoming order, most filter tests start from the rarity
 * order, and their expected lists depend on it. The combo card ID goes into ApplyFilter as a
 * variable that the call may overwrite. The mastery progress and the collation key behind the
 * orders are also tested on their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardFilter.h"
#include "cardviews/CardListSort.h"
#include "cardviews/CardScrollerOrdering.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::MakeCard;
using cardviewstest::MakeCards;
using cardviewstest::StackUnits;
using cardviewstest::Units;
using Order = CardScrollerOrdering::SortOrder;
using CardList = CardScrollerOrdering::CardList;

// The rarity given in a spec is not the one the Rarity order and the Rarities filter read. Unit 2
// is given 4, yet it sorts behind units 1 and 7, which are given 3, and it passes a filter for
// rarity 2. The spec's value shows up in the combo ordering instead, where unit 2 comes first.
class CardScrollerOrderingTest : public cardviewstest::CardListFixture {
  protected:
    // Seven owned cards whose keys differ so that every order and its tie-breaks show. Units 1, 3 are
    // characters; 2 and 5 are copies of one card at levels 2 and 1; 3 and 7 share a name; 6 is an
    // upgrade boost. Deck 2 holds units 1 and 5, deck 1 unit 3.
    static CardList Cards() {
        // clang-format off
        return MakeCards({
            {.unit = 1, .cardID = 301, .attack = 5, .health = 10, .rarity = 3, .foilID = 2, .fragments = 5,
             .readyToUpgrade = true, .masteryTokens = 5},
            {.unit = 2, .cardID = 302, .level = 2, .attack = 3, .health = 20, .rarity = 4, .masteryLevel = 2,
             .fragments = 10},
            {.unit = 3, .cardID = 303, .attack = 8, .health = 5, .rarity = 3, .masteryLevel = 2, .foilID = 3,
             .fragments = 5, .readyToUpgrade = true, .uncrafted = true, .masteryTokens = 4},
            {.unit = 4, .cardID = 304, .attack = 1, .health = 10, .rarity = 4, .masteryLevel = 5,
             .uncrafted = true, .masteryTokens = 100, .masteryReady = true},
            {.unit = 5, .cardID = 302, .attack = 3, .health = 20, .rarity = 2, .masteryLevel = 1,
             .fragments = 10, .readyToUpgrade = true, .masteryTokens = 10},
            {.unit = 6, .cardID = 7001, .attack = 1, .health = 1, .rarity = 1, .foilID = 1},
            {.unit = 7, .cardID = 305, .attack = 5, .health = 5, .rarity = 3, .foilID = 1, .fragments = 5,
             .masteryTokens = 10, .masteryReady = true},
        });
        // clang-format on
    }
    // Builds the cards afresh for each call and reduces the result to unit numbers. The units in
    // front are passed as raw numbers and wrapped here.
    static std::vector<int> Sorted(Order order, std::vector<int> front = {}) {
        std::vector<UnitIndex> inFront;
        for (int unit : front) inFront.push_back(UnitIndex::FromRaw(unit));
        return Units(CardScrollerOrdering::ApplySort(Cards(), order, inFront));
    }
};

// A tie in an order's own key falls back on the base order. For Attack the keys are 8 for unit 3,
// 5 for units 1 and 7, 3 for 5 and 2, and 1 for 4 and 6, and each pair stays as Rarity has it.
// InDeck puts deck 2 (1, 5) before deck 1 (3), then the rest as 4, 7, 2, 6; NoDeck turns the three
// groups round but not the cards inside them.
TEST_F(CardScrollerOrderingTest, EveryScrollerOrder_RefinesTheBaseOrderWithItsTieBreaks) {
    struct Case {
        Order order;
        std::vector<int> units;
    };
    const std::vector<Case> cases = {
        // Name in collation order ("bo" before "Boost"), ties by rarity descending, then level.
        {Order::Alphabetically, {1, 5, 2, 6, 7, 3, 4}},
        // The base order of every other sort: rarity descending, ties by name, ties by level.
        {Order::Rarity, {4, 1, 7, 5, 2, 3, 6}},
        {Order::Attack, {3, 1, 7, 5, 2, 4, 6}},
        {Order::Defense, {5, 2, 4, 1, 7, 3, 6}},
        {Order::InDeck, {1, 5, 3, 4, 7, 2, 6}},
        {Order::NoDeck, {4, 7, 2, 6, 3, 1, 5}},
        {Order::DustFirst, {6, 4, 1, 7, 5, 2, 3}},
        {Order::DustInDeckRarity, {6, 1, 5, 3, 4, 2, 7}},
        {Order::UpgradeTutorial, {5, 1, 3, 7, 4, 2, 6}},
        {Order::FragmentCount, {3, 5, 1, 2, 7, 6, 4}},
        // Ready first; then infinite progress (tokens over a cost of 0), 1, 0.5, 0 (the highest level,
        // or no tokens), and last no tokens over a cost of 0.
        {Order::ComboMasteryTokenCount, {7, 4, 3, 1, 5, 6, 2}},
        {Order::CharactersFirst, {1, 3, 4, 7, 5, 2, 6}},
        // Unfoiled copies are held of 302 and 304 only.
        {Order::Foilable, {4, 5, 2, 1, 7, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order));
        EXPECT_EQ(Sorted(c.order), c.units);
    }
}

// The search compares shared pointers, so it passes when the very records that went in come out,
// not equal copies.
TEST_F(CardScrollerOrderingTest, Sort_KeepsTheCardRecordsItWasGiven) {
    const CardList cards = Cards();
    const CardList sorted = CardScrollerOrdering::ApplySort(cards, Order::FragmentCount, {});
    ASSERT_EQ(sorted.size(), cards.size());
    for (const auto& card : cards) EXPECT_NE(std::find(sorted.begin(), sorted.end(), card), sorted.end());
    // Unit 3 leads with 5 fragments although units 2 and 5 hold 10, so the order does not follow
    // the bare count.
    EXPECT_EQ(sorted.front()->Fragments, 5);
}

// The placement is a last step over the finished order. With 19 the Attack order 3, 1, 7, 5, 2, 4,
// 6 just gets unit 7 moved to the front. With 20 the mastery level decides, lowest first: 7, 1 and
// 6 have none set, then 5 at level 1, 3 and 2 at level 2, and 4 at level 5. Being in front then
// lifts unit 7 only within its own level.
TEST_F(CardScrollerOrderingTest, FinalPlacement_ByMasteryCurrency) {
    // The cheapest mastery upgrade with the item costs 20.
    struct Case {
        const char* name;
        int currency;
        std::vector<int> units;
    };
    const std::vector<Case> cases = {
        {"too little currency: cards in front first", 19, {7, 3, 1, 5, 2, 4, 6}},
        {"enough currency: mastery level first, ties by cards in front", 20, {7, 1, 6, 5, 3, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMasteryCurrency(c.currency);
        EXPECT_EQ(Sorted(Order::Attack, {7}), c.units);
    }
    // No mastery level costs the item: cards in front first, however much is held.
    Dispatch(
        R"({"combo_mastery_levels": {"3": {"level": 3, "item_cost": 0}, "4": {"level": 4, "item_cost": 0},
                                          "5": {"level": 5, "item_cost": 0}}})");
    // The player still holds the 20 of the last case, so the changed costs alone bring back the
    // first placement.
    EXPECT_EQ(Sorted(Order::Attack, {7}), (std::vector<int>{7, 3, 1, 5, 2, 4, 6}));
    // Cards in front keep their sorted order among themselves: 6 is named before 3, but 3 stands
    // ahead in the Rarity order and so comes first.
    EXPECT_EQ(Sorted(Order::Rarity, {6, 3}), (std::vector<int>{3, 6, 4, 1, 7, 5, 2}));
}

// Dividing 0 tokens by a cost of 0 would give NaN, which compares false with everything and would
// break the strict ordering a sort needs. That case gets tier 0 and ratio 0 instead. The first
// case has 5 tokens and a ratio of 0.25, so the next cost at level 1 is 20; unit 5 of the shared
// cards, with 10 tokens at that level, therefore stands at 0.5.
TEST_F(CardScrollerOrderingTest, MasteryProgress_NeverNotANumber) {
    struct Case {
        const char* name;
        CardSpec spec;
        int tier;
        double ratio;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases = {
        {"tokens over the next cost", {.cardID = 301, .masteryLevel = 1, .masteryTokens = 5}, 1, 0.25},
        {"highest level", {.cardID = 301, .masteryLevel = 5, .masteryTokens = 5}, 1, 0},
        {"tokens over a cost of 0", {.cardID = 301, .masteryLevel = 2, .masteryTokens = 1}, 1, infinity},
        {"no tokens over a cost of 0", {.cardID = 301, .masteryLevel = 2}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto progress = CardScrollerOrdering::GetMasteryProgress(*MakeCard(c.spec));
        EXPECT_EQ(progress.tier, c.tier);
        EXPECT_FALSE(std::isnan(progress.ratio));
        EXPECT_EQ(progress.ratio, c.ratio);
    }
    using P = CardScrollerOrdering::MasteryProgress;
    // The tier is compared before the ratio, so tier 0 stays below tier 1 whatever the ratio
    // there.
    EXPECT_LT((P{0, 0}), (P{1, -infinity}));
    EXPECT_LT((P{1, 0}), (P{1, infinity}));
}

// Ties are broken differently from order to order. Foiled leaves them in the incoming order, so 7
// stays before 6 with the same foil; ComboMastery goes by name and puts 6 before 7. Clash drops
// cards besides ordering them, which is why its list is shorter.
TEST_F(CardScrollerOrderingTest, FilterOrders_WithTheirTieBreaksAndReversal) {
    struct Case {
        TSortOrder order;
        std::vector<int> units;
    };
    // Over the scroller's rarity order 4, 1, 7, 5, 2, 3, 6.
    const std::vector<Case> cases = {
        {TSortOrder::None, {4, 1, 7, 5, 2, 3, 6}},
        {TSortOrder::Alpha, {1, 5, 2, 6, 7, 3, 4}},
        {TSortOrder::Attack, {3, 1, 7, 5, 2, 4, 6}},
        {TSortOrder::Defense, {5, 2, 4, 1, 7, 3, 6}},
        // The power of each card's level: 302 is 26 at level 1 and 10 at level 2; 305 ties with it.
        {TSortOrder::Power, {3, 5, 7, 1, 2, 4, 6}},
        {TSortOrder::Clash, {5, 2, 4}},
        {TSortOrder::New, {5, 2, 7, 3, 1, 4, 6}},
        {TSortOrder::ComboMastery, {4, 2, 3, 5, 1, 6, 7}},
        {TSortOrder::Foiled, {3, 1, 7, 6, 4, 5, 2}},
    };
    const CardList sorted = CardScrollerOrdering::ApplySort(Cards(), Order::Rarity, {});
    for (const Case& c : cases) {
        for (bool reverse : {false, true}) {
            SCOPED_TRACE(testing::Message() << ToString(c.order) << (reverse ? " reversed" : ""));
            CardFilter filter;
            filter.SortOrder = c.order;
            filter.ReverseOrder = reverse;
            CardScrollerOrdering::Settings settings;
            // Settings holds a pointer to the filter, so the filter has to live until ApplyFilter
            // returns.
            settings.cardFilter = &filter;
            // ID 999 belongs to none of the cards and adds nothing. The copies of 302 come before
            // 304, although 304 leads the incoming rarity order.
            settings.clashCardsIDs = [] { return std::vector<int>{302, 304, 999}; };
            int comboable = 0;
            std::vector<int> expected = c.units;
            // Reversal turns the whole finished list round, ties included: Clash gives 4, 2, 5,
            // and even None comes out backwards.
            if (reverse) std::reverse(expected.begin(), expected.end());
            EXPECT_EQ(StackUnits(CardScrollerOrdering::ApplyFilter(sorted, settings, comboable)), expected);
        }
    }
}

// The rarity filter keeps both copies of 302 and the one 303, and Alpha then orders them by name
// as 5, 2, 3.
TEST_F(CardScrollerOrderingTest, Filter_KeepsMatchingCardsAndClashKeepsOnlyChallengeCards) {
    const CardList sorted = CardScrollerOrdering::ApplySort(Cards(), Order::Rarity, {});
    CardFilter rare;
    rare.Rarities = {2};
    rare.SortOrder = TSortOrder::Alpha;
    CardScrollerOrdering::Settings settings;
    settings.cardFilter = &rare;
    int comboable = 0;
    EXPECT_EQ(StackUnits(CardScrollerOrdering::ApplyFilter(sorted, settings, comboable)),
              (std::vector<int>{5, 2, 3}));

    // Every criterion matches, yet Clash removes what is not a challenge card; with no challenge
    // cards, everything.
    CardFilter clash;
    clash.SortOrder = TSortOrder::Clash;
    settings.cardFilter = &clash;
    EXPECT_TRUE(CardScrollerOrdering::ApplyFilter(sorted, settings, comboable).empty());
    settings.clashCardsIDs = [] { return std::vector<int>{7001}; };
    EXPECT_EQ(StackUnits(CardScrollerOrdering::ApplyFilter(sorted, settings, comboable)),
              (std::vector<int>{6}));
}

// With exactly one slot card filled, whichever slot it is in, the list shrinks to that card's
// partners and comboable becomes its ID. With none or both filled, all cards stay and comboable
// becomes 0. Cards with research available move ahead without losing their order: 2, 4, 1, 7, 3,
// 5, 6 turns into 2, 4, 1, 5 followed by 7, 3, 6.
TEST_F(CardScrollerOrderingTest, ComboOrdering_WithNoOneAndTwoSlotCards) {
    const CardList sorted = CardScrollerOrdering::ApplySort(Cards(), Order::Rarity, {});
    const auto slot301 = MakeCard({.unit = 1, .cardID = 301});
    const auto slot303 = MakeCard({.unit = 3, .cardID = 303});
    CardFilter alpha;
    alpha.SortOrder = TSortOrder::Alpha;
    struct Case {
        const char* name;
        const CardFilter* filter;
        const ServiceCardData* slot1;
        const ServiceCardData* slot2;
        std::vector<int> front;
        int comboable;
        std::vector<int> units;
    };
    // Research is available for 301 (with 302) and for 302 and 304 (with each other); 301 + 303 is
    // learned.
    const std::vector<Case> cases = {
        // Stats rarity descending, ties by name: 2, 4, 1, 7, 3, 5, 6; research available first.
        {"no slot card", nullptr, nullptr, nullptr, {}, 0, {2, 4, 1, 5, 7, 3, 6}},
        {"both slot cards", nullptr, slot301.get(), slot303.get(), {}, 0, {2, 4, 1, 5, 7, 3, 6}},
        // The filter's own order stands in for the rarity sort; cards in front come first.
        {"filter order and a card in front", &alpha, nullptr, nullptr, {3}, 0, {3, 1, 5, 2, 4, 6, 7}},
        // Partners of 301 only, unlearned 302 before learned 303 (which the rarity sort put first).
        {"first slot card", nullptr, slot301.get(), nullptr, {}, 301, {2, 5, 3}},
        {"second slot card", nullptr, nullptr, slot301.get(), {}, 301, {2, 5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<UnitIndex> front;
        for (int unit : c.front) front.push_back(UnitIndex::FromRaw(unit));
        CardScrollerOrdering::Settings settings;
        settings.cardFilter = c.filter;
        settings.sortByComboAvailability = true;
        settings.comboSortCard1 = c.slot1;
        settings.comboSortCard2 = c.slot2;
        settings.cardsInFront = front;
        // Starts at a value that no case expects, so a call that failed to write comboable would
        // be noticed.
        int comboable = 4300;
        EXPECT_EQ(StackUnits(CardScrollerOrdering::ApplyFilter(sorted, settings, comboable)), c.units);
        EXPECT_EQ(comboable, c.comboable);
    }
    // Without combo ordering the combo card stays as it was and still filters the partners.
    CardScrollerOrdering::Settings plain;
    // Here comboable is pure input: 304 combines with 302, so both copies of 302 remain, in the
    // incoming order.
    int comboable = 304;
    EXPECT_EQ(StackUnits(CardScrollerOrdering::ApplyFilter(sorted, plain, comboable)),
              (std::vector<int>{5, 2}));
    EXPECT_EQ(comboable, 304);
}

// Card ID, level and foil must all agree for two cards to share a stack. Units 1, 2 and 6 do,
// giving a count of 3, while level 2 keeps unit 3 apart and foil 5 keeps unit 4 apart. Unit 6
// joins although other cards stand between, so copies need not be neighbours.
TEST_F(CardScrollerOrderingTest, Stacks_ByCardIdentityOnlyWhileStacking) {
    const CardList cards = MakeCards({
        {.unit = 1, .cardID = 301},
        {.unit = 2, .cardID = 301},
        {.unit = 3, .cardID = 301, .level = 2},
        {.unit = 4, .cardID = 301, .foilID = 5},
        {.unit = 5, .cardID = 302},
        {.unit = 6, .cardID = 301},
    });
    // Without a card filter, and with a combo card of 0, nothing is dropped and the incoming order
    // is kept.
    CardScrollerOrdering::Settings settings;
    int comboable = 0;
    settings.stackCards = false;
    const auto single = CardScrollerOrdering::ApplyFilter(cards, settings, comboable);
    EXPECT_EQ(StackUnits(single), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(std::all_of(single.begin(), single.end(), [](const CardStack& s) { return s.Count == 1; }));

    settings.stackCards = true;
    const auto stacked = CardScrollerOrdering::ApplyFilter(cards, settings, comboable);
    EXPECT_EQ(StackUnits(stacked), (std::vector<int>{1, 3, 4, 5}));
    std::vector<int> counts;
    for (const CardStack& stack : stacked) counts.push_back(stack.Count);
    EXPECT_EQ(counts, (std::vector<int>{3, 1, 1, 1}));
    // The stack shows the first card that fell into it, the same record and not a copy.
    EXPECT_EQ(stacked.front().CardData, cards.front());
}

// Plain byte order would put the capitals before "ada" and "Émile" behind "Zed". The key places É
// with E, so m before v decides between "Émile" and "Eve". "ada" already stands before "Ada" in
// the input, so the stable sort gives this result whether their keys tie or not.
TEST(CardListSort, CollationKey_OrdersAsAReaderDoes) {
    const std::vector<std::string> names = {"Zed", "bo", "Émile", "Boost", "ada", "Ada", "Eve"};
    std::vector<std::string> sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return CardListSort::CollationKey(a) < CardListSort::CollationKey(b);
    });
    EXPECT_EQ(sorted, (std::vector<std::string>{"ada", "Ada", "bo", "Boost", "Émile", "Eve", "Zed"}));
}

}  // namespace
