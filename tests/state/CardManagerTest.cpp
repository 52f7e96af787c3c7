/*
 * Takes a card catalogue manager through start-up, shutdown and destruction, and between those
 * checks its lookups, filtered lists, fusion tiers, costs, skill texts and sort orders. Tests
 * mostly get a started manager from Catalogue(), so the expected ids and totals hang on that
 * fixture's cards and change with them. Data reaches a manager through OnAPIResponse, and a
 * started manager is also found through ICardCatalog::Current(). Several tests read the captured
 * log as well, because a failed lookup or cost returns a plain fallback value and the log tells
 * why.
 */
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "engine/Log.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreFeatureData.h"

namespace {

using CardManagerTest = StateFixture;

// Keeps the order of the cards, so a comparison checks sorting as well as membership. Each pointer
// is dereferenced unchecked: a null entry in the list would crash the test.
std::vector<int> Ids(const std::vector<CardManager::CardPtr>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->ID);
    return ids;
}

TEST_F(CardManagerTest, GetCardByID_RefusesBeforeTheLevelTableAndLogsUnknownIds) {
    engine::LogCapture log;
    // This manager has card 101 but no level table. Startup therefore leaves it Uninitialized, and
    // the lookup returns null for a card that was delivered.
    CardManager& early = engine::GameObject::Create("Early").AddComponent<CardManager>();
    early.OnAPIResponse(*Reply(R"({"card_data":{"101":{"id":101,"name":"Ada","character":"ada"}}})"));
    early.Startup();
    EXPECT_EQ(early.Status(), TManagerStatus::Uninitialized);
    EXPECT_EQ(early.GetCardByID(101), nullptr);
    EXPECT_TRUE(log.Contains("CardManager is not yet initialized"));
    early.Shutdown();
    // Once shut down, a late level table does not start it again.
    early.OnAPIResponse(*Reply(R"({"card_level_data":{"1":{"1":{"level":1,"rarity":1}}}})"));
    EXPECT_EQ(early.Status(), TManagerStatus::Shutdown);

    CardManager& cards = Catalogue();
    EXPECT_EQ(cards.Status(), TManagerStatus::Started);
    EXPECT_EQ(ICardCatalog::Current(), &cards);
    ASSERT_NE(cards.GetCardByID(101), nullptr);
    // An unknown id has three fallbacks: a null card, rarity 1 and an empty name. The null is
    // logged with the id.
    EXPECT_EQ(cards.GetCardByID(4242), nullptr);
    EXPECT_TRUE(log.Contains("No card found with ID \"4242\""));
    EXPECT_EQ(cards.getCardRarity(4242), 1);
    EXPECT_EQ(cards.getCardName(4242), "");
    // Callers skip an unknown card rather than stop.
    EXPECT_EQ(Ids(cards.BuildFromCardData({ServiceCardData(4242, 1), ServiceCardData(101, 1)})),
              std::vector<int>{101});

    // Shutdown withdraws the manager from Current() and stops lookups, even for card 101, which
    // was found a moment ago.
    cards.Shutdown();
    EXPECT_EQ(ICardCatalog::Current(), nullptr);
    EXPECT_EQ(cards.GetCardByID(101), nullptr);
}

TEST_F(CardManagerTest, Counters_LeaveOutHiddenCardsAndLeaders) {
    CardManager& cards = Catalogue();
    // Visible combo 201 only; hidden combo 202 counts nowhere.
    EXPECT_EQ(cards.ComboCardCount, 1);
    // 101, 103, 104, 105 and the boost 7001; hidden 102 and leaders 1005, 1006 are left out.
    EXPECT_EQ(cards.RegularCardCount, 5);
    EXPECT_EQ(cards.FoilCount, 2);
}

TEST_F(CardManagerTest, Lists_FilterByTypeVisibilityAndStore) {
    CardManager& cards = Catalogue();
    // The boost 7001 is missing here although RegularCardCount includes it, so that counter gives
    // 5 and this list holds 4.
    EXPECT_EQ(Ids(cards.GetAttainableCards()), (std::vector<int>{101, 103, 104, 105}));
    EXPECT_EQ(Ids(cards.GetComboCards()), std::vector<int>{201});
    // Leader 1006 is not attainable, and below it has no unlock data either; 1005 has both.
    EXPECT_EQ(Ids(cards.GetAttainableCommanderCards()), std::vector<int>{1005});
    ASSERT_EQ(cards.GetRecycledCards().size(), 1u);
    EXPECT_EQ(cards.GetRecycledCards()[0].ID, 101);
    EXPECT_EQ(cards.GetCommanderUnlockData(1006), nullptr);
    ASSERT_NE(cards.GetCommanderUnlockData(1005), nullptr);
    EXPECT_EQ(cards.GetCommanderUnlockData(1005)->PVPLevelReq, 3);
    EXPECT_EQ(cards.CommanderLevelBaseXP(2), 0);
    EXPECT_EQ(cards.CommanderLevelMaxXP(1), 10);
    EXPECT_EQ(cards.CommanderLevelMaxXP(2), 25);
    // Level 3 has no maximum and yields 0, which a caller computing a progress ratio has to handle
    // before dividing.
    EXPECT_EQ(cards.CommanderLevelMaxXP(3), 0);
    EXPECT_TRUE(cards.IsUpgradeBoost(7001));
    EXPECT_FALSE(cards.IsUpgradeBoost(101));
}

TEST_F(CardManagerTest, FusionTiers_GroupLevelsAndDisplayWithinTheTier) {
    CardManager& cards = Catalogue();
    // One row holds a card level and the results expected for it. Level 7 lies in tier 1, which
    // starts at 6: the next tier starts at 11, the previous-level result is 6, and the display
    // level is 7 - 6 + 1 = 2 of 5.
    struct Case {
        int level, next, prev, display, displayMax;
        bool ready;
    };
    // Levels 1-5 tier 0, 6-10 tier 1, 11-15 tier 2; card 101 (rarity 2) has 15 levels.
    const Case table[] = {{1, 6, 1, 1, 5, false},  {5, 6, 1, 5, 5, true},   {6, 11, 6, 1, 5, false},
                          {7, 11, 6, 2, 5, false}, {10, 11, 6, 5, 5, true}, {15, 0, 11, 5, 5, false}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.level);
        // With 15 as the card's last level there is no tier after 11-15, so level 15 gives 0 here
        // instead of 16.
        EXPECT_EQ(cards.GetNextFusionLevel(2, c.level, 15), c.next);
        EXPECT_EQ(cards.GetPrevFusionLevel(2, c.level), c.prev);
        EXPECT_EQ(cards.GetDisplayLevel(2, c.level), c.display);
        EXPECT_EQ(cards.GetDisplayMaxLevel(2, c.level, 15), c.displayMax);
        // Ready means standing on the last level of a tier with another tier above: true for 5 and
        // 10, false for 15.
        EXPECT_EQ(cards.IsFusionReady(ServiceCardData(101, c.level)), c.ready);
    }
    // Tiers count from zero, so level 12 in the third tier gives 2, which is also the highest tier
    // of a card with 15 levels.
    EXPECT_EQ(cards.GetFusionLevel(2, 12), 2);
    EXPECT_EQ(cards.GetMaxFusionLevel(2, 15), 2);
    // A mythic card is never fusion-ready.
    EXPECT_FALSE(cards.IsFusionReady(ServiceCardData(105, 5)));
}

TEST_F(CardManagerTest, Costs_SumTheStepsBetweenLevels) {
    CardManager& cards = Catalogue();
    // A target of 0 asks for the next level, so 3 to 0 costs the single step of 30. Otherwise the
    // steps from current up to target are added.
    struct Case {
        const char* name;
        int rarity, current, target, upgrade;
    };
    const Case table[] = {{"next level", 2, 3, 0, 30},       {"three steps", 2, 3, 6, 30 + 40 + 50},
                          {"downwards", 2, 6, 3, 0},         {"craft", 2, 0, 1, 50},
                          {"beyond the array", 2, 4, 9, 90}, {"no entry", 3, 1, 2, 0}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Steps past the end of the cost array add nothing: 4 to 9 costs 40 + 50 = 90. A lower
        // target or a rarity without costs gives 0.
        EXPECT_EQ(cards.GetCardUpgradeCost(c.rarity, c.current, c.target), c.upgrade);
    }
    EXPECT_EQ(cards.GetCardUpgradeSoftCurrencyCost(2, 0, 2), 600);
    // The step from 3 to 4 costs 30, multiplied by the given rate: 30 * 500 = 15000. In the next
    // check 30 * 0.05 = 1.5 becomes 2, so a fraction is not cut off.
    EXPECT_EQ(cards.GetInstantCardUpgradeCost(2, 3, 4, 500.0f), 15000);
    EXPECT_EQ(cards.GetInstantCardUpgradeCost(2, 3, 4, 0.05f), 2);
    EXPECT_EQ(cards.GetCardRecycleValue(2, 2), 7);
    EXPECT_EQ(cards.GetCardRecycleValue(2, 3), 0);
    EXPECT_EQ(cards.GetCardRecycleValue(ServiceCardData(101, 1)), 5);
}

TEST_F(CardManagerTest, CostsBeyondAnInt_AreLoggedAndCountAsNone) {
    CardManager& cards = Catalogue();
    engine::LogCapture log;
    // The step cost of 30 times each rate lies far outside an int, on both sides of zero. For 3e38
    // the product, 9e39, is beyond a float too. Converting such a value to int is undefined in
    // C++, so the range has to be checked first.
    for (const float perWatt : {1e30f, -1e30f, 3e38f}) {
        SCOPED_TRACE(perWatt);
        // Cleared for each rate, so the count of 1 below belongs to that rate alone.
        log.Clear();
        EXPECT_EQ(cards.GetInstantCardUpgradeCost(2, 3, 4, perWatt), 0);
        EXPECT_EQ(log.CountContaining("does not fit an int"), 1u);
    }
    // Steps of two thousand million each add up beyond an int from the second one on.
    cards.OnAPIResponse(
        *Reply(R"({"card_upgrade_costs":{"2":{"1":2000000000,"2":2000000000,"3":2000000000}}})"));
    log.Clear();
    EXPECT_EQ(cards.GetCardUpgradeCost(2, 1, 2), 2000000000);
    // One step of 2000000000 still fits below 2147483647. Three steps make 6000000000, and the sum
    // is already too large at the second, yet the message is logged once.
    EXPECT_EQ(cards.GetCardUpgradeCost(2, 1, 4), 0);
    EXPECT_EQ(log.CountContaining("add up beyond an int"), 1u);
}

TEST_F(CardManagerTest, Texts_RarityNamesAndSkillFallbacks) {
    CardManager& cards = Catalogue();
    // Takes the lowest and highest named rarity and the values just outside them, 0 and 6.
    const std::pair<int, const char*> rarities[] = {{1, "Common"}, {5, "Mythic"}, {6, "???"}, {0, "???"}};
    for (const auto& [rarity, name] : rarities) {
        SCOPED_TRACE(rarity);
        EXPECT_EQ(CardManager::getRarityString(rarity), name);
    }
    EXPECT_EQ(cards.getSkillOrder("nothing"), -1);
    EXPECT_EQ(cards.getSkillName("nothing"), "???");
    EXPECT_EQ(cards.GetSkillTypeByID(""), nullptr);
}

TEST_F(CardManagerTest, SkillDisplay_FillsTheDescriptionAndTidiesIt) {
    CardManager& cards = Catalogue();
    engine::LogCapture log;
    // The last argument picks the short form of the text: false gives the full sentence, true
    // gives "3 dmg".
    EXPECT_EQ(cards.getSkillDisplay(101, "strike", 1, false), "Deal 3 damage to Cobbleton");
    EXPECT_EQ(cards.getSkillDisplay(101, "strike", 1, true), "3 dmg");
    EXPECT_EQ(cards.getSkillDisplay(101, "boost", 1, false), "");
    EXPECT_EQ(cards.getSkillDisplay(4242, "strike", 1, false), "");
    // An empty text alone does not tell an unknown card from other causes, so the log has to name
    // both the card and the skill.
    EXPECT_TRUE(log.Contains("unknown card and skill display. card id: 4242, skill id: strike"));

    // This overload works from a skill record without a card id. The id "strike" comes out under
    // its display name, Strike.
    ServiceSkillData record;
    record.SkillID = "boost";
    record.S = "strike";
    record.Y = "sly";
    EXPECT_EQ(cards.getSkillDisplay(record, false), "Copies Strike for sly");
    EXPECT_EQ(cards.getSkillOrder("boost"), 2);
    EXPECT_EQ(cards.getSkillPower("boost"), 4);
}

TEST_F(CardManagerTest, GetCardsBySkill_NarrowsByShowOrTrait) {
    CardManager& cards = Catalogue();
    // An empty optional means no narrowing, so the skill alone decides and both 101 and 104 are
    // found.
    const std::pair<std::optional<std::string>, std::vector<int>> table[] = {
        {std::nullopt, {101, 104}},
        // 101's own Y names show 2, which it belongs to; 104 lacks the trait.
        {"brave", {101}},
    };
    for (const auto& [y, ids] : table) {
        SCOPED_TRACE(y.value_or("none"));
        ServiceSkillData record;
        record.SkillID = "strike";
        record.Y = y;
        EXPECT_EQ(Ids(cards.GetCardsBySkill(record)), ids);
    }
}

TEST_F(CardManagerTest, GetAllCardsByFeature_OrdersByGroupRarityAndName) {
    CardManager& cards = Catalogue();
    struct Case {
        const char* name;
        ServiceStoreFeatureData feature;
        std::vector<int> order;
    };
    ServiceStoreFeatureData byIP;
    byIP.IPs = {2, 10};
    ServiceStoreFeatureData byTrait;
    byTrait.Traits = {"sly", "brave"};
    ServiceStoreFeatureData byAge;
    byAge.Sets = {1};
    // Cards of rarity 5 are cut off by this limit, which is why mythic card 105 is missing from
    // the "age" row. Hidden card 102 and the leaders do appear there, unlike in
    // GetAttainableCards.
    byAge.RarityMax = 4;
    const Case table[] = {
        // IP 10 sorts before IP 2 as text; then the higher rarity first.
        {"shows", byIP, {103, 104, 105, 101, 102}},
        // The first listed trait a card carries names its group.
        {"traits", byTrait, {103, 104, 101}},
        // Released within 14 days of the clock: new before old, then higher rarity, then name.
        {"age", byAge, {103, 1006, 1005, 101, 104, 102}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The clock is passed in as an argument, so what counts as new does not depend on the day
        // the test runs.
        EXPECT_EQ(Ids(cards.GetAllCardsByFeature(c.feature, 1600000)), c.order);
    }
}

TEST_F(CardManagerTest, Destroyed_WithoutShutdownLeavesNoCatalogueRegistered) {
    engine::GameObject& object = engine::GameObject::Create("Registry");
    CardManager& cards = object.AddComponent<CardManager>();
    cards.OnAPIResponse(*Reply(FixtureText("catalogue.json")));
    cards.Startup();
    ASSERT_EQ(ICardCatalog::Current(), &cards);
    // Destroys the manager without Shutdown, so its registration has to end with the object or
    // Current() would hand out a dangling pointer. The reference cards must not be used after this
    // line.
    engine::DestroyImmediate(&object);
    EXPECT_EQ(ICardCatalog::Current(), nullptr);
}

}  // namespace
