// The filter and the scroller ordering over the player's cards of the fixture server's "init",
// after a real start-up of the game's registry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardFilter.h"
#include "cardviews/CardScrollerOrdering.h"
#include "core/AccountPrefs.h"
#include "fixture/FixtureReply.h"
#include "game/FixtureReplies.h"
#include "game/RegistryFixture.h"
#include "net/ServerMessageHandler.h"
#include "responses/InitResponse.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"

namespace {

using Order = CardScrollerOrdering::SortOrder;
using cardviewstest::StackUnits;
using cardviewstest::Units;

class CardListStartup : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // The orders below are written over the fixture's first six units.
        nlohmann::ordered_json init = MergedInitJson();
        for (auto unit = init["user_units"].begin(); unit != init["user_units"].end();)
            unit = std::stoi(unit.key()) > 6 ? init["user_units"].erase(unit) : std::next(unit);
        fixtureServer_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        CreateRegistry();
        ASSERT_TRUE(StepUntilReady());
        if (fixtureServer_->RequestsFor("init").empty()) {
            bool done = false;
            Managers::Deck()->StartCoroutine(Managers::Instance()->Server()->SendMessage<InitResponse>(
                "init", std::nullopt, [&done](InitResponse&) { done = true; }));
            ASSERT_TRUE(RunUntil([&] { return done; }));
        }
    }

    // The inventory as a scroller holds it: units 1 and 2 are copies of Ada (101), 3 is Bo (102) at
    // level 2, 4 Cy (103), 5 the leader Captain Loam (1005), 6 an upgrade boost.
    static CardScrollerOrdering::CardList Inventory() {
        CardScrollerOrdering::CardList cards;
        for (const auto& [index, card] : Managers::Deck()->Inventory())
            cards.push_back(std::make_shared<ServiceCardData>(card));
        return cards;
    }
};

TEST_F(CardListStartup, ScrollerOrders_OverTheInitInventory) {
    ASSERT_EQ(Managers::Deck()->Inventory().size(), 6u);
    struct Case {
        Order order;
        std::vector<int> units;
    };
    const std::vector<Case> cases = {
        {Order::Alphabetically, {1, 2, 3, 6, 5, 4}},
        {Order::Rarity, {5, 4, 3, 1, 2, 6}},
        {Order::Attack, {4, 3, 1, 2, 5, 6}},
        {Order::Defense, {5, 4, 1, 2, 3, 6}},
        // Deck 2 holds unit 2; deck 1 the others but the boost, its leader included.
        {Order::InDeck, {2, 5, 4, 3, 1, 6}},
        {Order::NoDeck, {6, 5, 4, 3, 1, 2}},
        {Order::DustFirst, {6, 5, 4, 3, 1, 2}},
        {Order::CharactersFirst, {4, 3, 1, 2, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order));
        EXPECT_EQ(Units(CardScrollerOrdering::ApplySort(Inventory(), c.order, {})), c.units);
    }
    // The fixture's player holds no mastery currency: cards in front come first.
    const std::vector<UnitIndex> front = {UnitIndex::FromRaw(6), UnitIndex::FromRaw(3)};
    EXPECT_EQ(Units(CardScrollerOrdering::ApplySort(Inventory(), Order::Rarity, front)),
              (std::vector<int>{3, 6, 5, 4, 1, 2}));
}

TEST_F(CardListStartup, FilterAndStacks_OverTheInitInventory) {
    const auto sorted = CardScrollerOrdering::ApplySort(Inventory(), Order::Rarity, {});
    struct Case {
        const char* name;
        CardFilter filter;
        bool stack;
        std::vector<int> units;
        std::vector<int> counts;
    };
    CardFilter brave;
    brave.Traits = {"brave"};
    CardFilter commonAlpha;
    commonAlpha.Rarities = {1};
    commonAlpha.SortOrder = TSortOrder::Alpha;
    CardFilter reversed;
    reversed.ReverseOrder = true;
    const std::vector<Case> cases = {
        {"trait", brave, false, {4, 1, 2}, {1, 1, 1}},
        {"trait, stacked", brave, true, {4, 1}, {1, 2}},
        {"rarity by name", commonAlpha, false, {1, 2, 6}, {1, 1, 1}},
        {"reversed, stacked", reversed, true, {6, 2, 3, 4, 5}, {1, 2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardScrollerOrdering::Settings settings;
        settings.cardFilter = &c.filter;
        settings.stackCards = c.stack;
        int comboable = 0;
        const auto stacks = CardScrollerOrdering::ApplyFilter(sorted, settings, comboable);
        EXPECT_EQ(StackUnits(stacks), c.units);
        std::vector<int> counts;
        for (const CardStack& stack : stacks) counts.push_back(stack.Count);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST_F(CardListStartup, ComboFilter_OverTheInitRecipes) {
    const ComboManager& combos = *Managers::Combo();
    // 101 + 102 is owned; 103 + 101 is not, and the player holds both.
    const Combo& owned = *combos.GetComboResult(101, 102);
    const Combo& unlearned = *combos.GetComboResult(103, 101);
    CardFilter completed;
    completed.ResearchStates = {ComboResearchState::Completed};
    CardFilter ready;
    ready.ResearchStates = {ComboResearchState::Ready};
    ready.Traits = {"brave"};
    CardFilter completedSly = completed;
    completedSly.Traits = {"sly"};
    using Type = CardFilter::FilterComboType;
    EXPECT_TRUE(completed.IsMatch(owned, Type::ByFirstCard));
    EXPECT_FALSE(completed.IsMatch(unlearned, Type::ByFirstCard));
    // Both cards of the unlearned recipe (103 and 101) are brave.
    EXPECT_TRUE(ready.IsMatch(unlearned, Type::BySecondCard));
    EXPECT_TRUE(ready.IsMatch(unlearned, Type::ByFirstCard));
    EXPECT_FALSE(ready.IsMatch(owned, Type::ByFirstCard));
    // Of the owned recipe only the second card (102) is sly.
    EXPECT_TRUE(completedSly.IsMatch(owned, Type::BySecondCard));
    EXPECT_FALSE(completedSly.IsMatch(owned, Type::ByFirstCard));
}

}  // namespace
