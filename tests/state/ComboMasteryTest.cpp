/*
 * Feeds JSON replies about combo mastery into the running combo manager and reads the result back
 * through Combos(). The set-up first dispatches recipes, owned combos and stat records, and each
 * test then adds levels, prices, items or tasks on top. A mastery level shows up in two places, on
 * the owned card and on the mastery record, and a separate level table supplies prices, times and
 * the highest level. State carries over between dispatches within a test, so the order of the
 * steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComboItemFixture.h"
#include "engine/CrashReports.h"
#include "responses/HeaderResponses.h"

namespace comboitemtest {
namespace {

class ComboMastery : public ComboItemFixture {
  protected:
    void SetUp() override {
        ComboItemFixture::SetUp();
        // Two ingredient pairs lead to 4100, so a card list holding both pairs can show whether
        // the combo is returned twice.
        Dispatch(R"({"combo_data": [
            {"card_id": 4100, "cards": {"card1": 101, "card2": 102}},
            {"card_id": 4100, "cards": {"card1": 105, "card2": 106}},
            {"card_id": 4200, "cards": {"card1": 201, "card2": 202}}]})");
        // The health values 20, 30 and 90 differ so that a check can tell current, next and
        // maximum stats of 4100 apart. The record of 4200 carries no stats.
        Dispatch(R"({"user_combos": [{"card_id": 4100, "cards": {"card1": 101, "card2": 102}},
                                     {"card_id": 4200, "cards": {"card1": 201, "card2": 202}}],
                     "user_combo_mastery_stats": [
                        {"card_id": 4100, "level": 1, "stats": {"card_id": 4100, "level": 1, "health": 20, "attack": 5},
                         "max_stats": {"card_id": 4100, "level": 1, "health": 90, "attack": 30},
                         "next_level_stats": {"card_id": 4100, "level": 1, "health": 30, "attack": 8}},
                        {"card_id": 4200, "level": 1}]})");
    }
    // The argument is pasted into the reply as it is, so it must be a complete JSON object keyed
    // by level number.
    static void SetLevels(const std::string& levels) {
        Dispatch(R"({"combo_mastery_levels": )" + levels + "}");
    }
    // Five levels; level 3 costs 40 tokens; item costs 0, 0, 30, 20, 40.
    static void SetFiveLevels() {
        // Times are in days: 0.25 reads back as 0.25 x 86400 = 21600 seconds. Levels 1 and 2 leave
        // out the item cost, which reads back as 0.
        SetLevels(R"({"1": {"level": 1, "shard_cost": 10, "time": 0.25},
                      "2": {"level": 2, "shard_cost": 20, "time": 0.5, "boost": 0.1},
                      "3": {"level": 3, "shard_cost": 40, "time": 1, "item_cost_id": 200010, "item_cost": 30},
                      "4": {"level": 4, "shard_cost": 80, "time": 2, "item_cost_id": 200010, "item_cost": 20},
                      "5": {"level": 5, "shard_cost": 160, "time": 4, "item_cost_id": 200010, "item_cost": 40}})");
    }
    // Takes the first owned card with this id, so the caller must have dispatched at least one;
    // front() on an empty list is undefined.
    int OwnedLevel(int comboCardID) {
        return Combos().GetComboInventoryByCardID(comboCardID).front()->MasteryLevel;
    }
    // Needs an existing mastery record. Combo 4300 below is owned without one, so its test reads
    // the level through OwnedLevel instead.
    int RecordLevel(int comboCardID) { return Combos().GetComboMasteryCard(comboCardID)->MasteryLevel; }
};

TEST_F(ComboMastery, Intake_AppliesLevelsOfOneAndMoreToOwnedCardsAndRecords) {
    // The key "x" is no card id and its level 4 leaves no entry: the stored map checked below
    // holds 4100 alone.
    Dispatch(R"({"user_combo_mastery": {"4100": {"level": 3}, "4200": {"level": 0}, "x": {"level": 4}}})");
    EXPECT_EQ(OwnedLevel(4100), 3);
    EXPECT_EQ(RecordLevel(4100), 3);
    EXPECT_EQ(OwnedLevel(4200), 0) << "level 0 is not applied";
    EXPECT_EQ(Combos().UserComboMastery(), (std::map<int, int>{{4100, 3}}));

    // New owned records without the mastery key keep the stored levels; with it, only the new ones.
    Dispatch(R"({"user_combos": [{"card_id": 4100, "cards": {"card1": 101, "card2": 102}},
                                 {"card_id": 4200, "cards": {"card1": 201, "card2": 202}}]})");
    // These owned records arrive without a level, so the 3 can only come from the map stored by
    // the earlier reply.
    EXPECT_EQ(OwnedLevel(4100), 3);
    Dispatch(R"({"user_combos": [{"card_id": 4100, "cards": {"card1": 101, "card2": 102}},
                                 {"card_id": 4200, "cards": {"card1": 201, "card2": 202}}],
                 "user_combo_mastery": {"4200": {"level": 2}}})");
    // The new map replaces the stored one instead of merging with it, so 4100 loses its 3.
    EXPECT_EQ(OwnedLevel(4100), 0);
    EXPECT_EQ(OwnedLevel(4200), 2);
    EXPECT_EQ(Combos().UserComboMastery(), (std::map<int, int>{{4200, 2}}));
}

TEST_F(ComboMastery, Intake_LevelForAComboWithoutRecordIsReportedAndStillOwned) {
    // 4300 gets a recipe and an owned card but no entry in user_combo_mastery_stats, so the level
    // reaches the card while the record update can only log.
    Dispatch(R"({"combo_data": [{"card_id": 4300, "cards": {"card1": 103, "card2": 104}}],
                 "user_combos": [{"card_id": 4300, "cards": {"card1": 103, "card2": 104}}],
                 "user_combo_mastery": {"4300": {"level": 2}}})");
    EXPECT_EQ(OwnedLevel(4300), 2);
    EXPECT_TRUE(
        log.Contains("Failed to update mastery level for 4300 to 2, combo not found in mastery inventory"));
}

TEST_F(ComboMastery, LevelTable_KeepsEarlierLevelsAndItsHighest) {
    EXPECT_EQ(Combos().MaxComboMasteryLevel(), 0);
    SetFiveLevels();
    EXPECT_EQ(Combos().MaxComboMasteryLevel(), 5);
    // The key "top" is not a number, so its level 9 does not raise the maximum. Levels 4 and 5 are
    // absent here and survive from the table before.
    SetLevels(
        R"({"1": {"level": 1, "shard_cost": 11}, "2": {"level": 2}, "3": {"level": 3}, "top": {"level": 9}})");
    EXPECT_EQ(Combos().MaxComboMasteryLevel(), 5);
    EXPECT_EQ(Combos().GetMasteryCost(1), 11) << "an entry is replaced";
    EXPECT_EQ(Combos().GetMasteryCost(5), 160) << "older entries stay";

    // The short table above overwrote levels 1 to 3 without most of their costs, so the full one
    // is loaded again before the cases read it.
    SetFiveLevels();
    // Level 6 lies past the end of the table: each getter answers zero or false, and the lookup is
    // logged.
    struct Case {
        int level;
        int cost;
        float seconds;
        bool withItem;
        int itemCost;
    } cases[] = {{1, 10, 21600.0f, false, 0},
                 {2, 20, 43200.0f, false, 0},
                 {3, 40, 86400.0f, true, 30},
                 {5, 160, 345600.0f, true, 40},
                 {6, 0, 0.0f, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Combos().GetMasteryCost(c.level), c.cost);
        EXPECT_FLOAT_EQ(Combos().GetMasteryTime(c.level), c.seconds);
        EXPECT_EQ(Combos().LevelCanBeUpgradedWithItem(c.level), c.withItem);
        EXPECT_EQ(Combos().GetItemCostToUpgradeLevel(c.level), c.itemCost);
    }
    EXPECT_FLOAT_EQ(Combos().GetMasteryBoost(2), 0.1f);
    // The minimum of 30, 20 and 40. Levels 1 and 2 have no item cost and must not pull it down to
    // 0.
    EXPECT_EQ(Combos().GetMinimumCostToUpgradeWithItem(), 20);
    EXPECT_TRUE(log.Contains("The requested combo mastery level is invalid: 6"));
}

TEST_F(ComboMastery, MinimumItemCost_IgnoresLevelsWithoutItemCost) {
    SetLevels(R"({"1": {"level": 1, "item_cost": 0}, "2": {"level": 2, "item_cost": 0}})");
    EXPECT_EQ(Combos().GetMinimumCostToUpgradeWithItem(), 0);
    // Level 1 keeps its zero cost from the first table, level 2 now costs 30 and level 3 costs 20,
    // so a zero that counted would give 0 here.
    SetLevels(R"({"2": {"level": 2, "item_cost": 30}, "3": {"level": 3, "item_cost": 20}})");
    EXPECT_EQ(Combos().GetMinimumCostToUpgradeWithItem(), 20);
}

TEST_F(ComboMastery, MasteryAvailable_WhenTokensPayTheNextLevel) {
    SetFiveLevels();
    // The price compared is that of the level after the current one. At level 5 there is no level
    // 6 to buy, so even 500 tokens do not help.
    struct Case {
        int tokens;
        int level;
        bool shard;
        bool available;
    } cases[] = {
        {50, 2, true, true},    // level 3 costs 40
        {39, 2, true, false},   // one short
        {40, 2, true, true},    // exactly the price
        {500, 5, true, false},  // at the top level
        {50, 2, false, false},  // the item is no mastery shard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tokens) + " tokens at level " + std::to_string(c.level));
        // Level and token count are both sent anew for each case, since the previous case's values
        // would otherwise stay in the managers.
        Dispatch(R"({"user_combo_mastery": {"4100": {"level": )" + std::to_string(c.level) + "}}}");
        Dispatch(R"({"user_items": [{"id": 2004100, "number": )" + std::to_string(c.tokens) +
                 R"(, "mastery": )" + (c.shard ? "1" : "0") + "}]}");
        EXPECT_EQ(Combos().MasteryAvailable(), c.available);
    }
}

TEST_F(ComboMastery, Records_GiveNextAndMaxStats) {
    // The next stats come in a separate object: it reads 30 while the held record still reads 20.
    const auto next = Combos().GetNextMasteryStats(4100);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Stats().Health, 30);
    EXPECT_EQ(Combos().GetComboMasteryCard(4100)->Stats().Health, 20) << "the held record is untouched";
    EXPECT_EQ(Combos().GetNextMasteryStats(4999), nullptr);
    // Unlike the next stats, this hands back the held record itself, which from here on reads 90
    // instead of 20. The check that it is untouched therefore has to come earlier.
    const auto max = Combos().GetMaxStatsForCombo(4100);
    ASSERT_EQ(max, Combos().GetComboMasteryCard(4100));
    EXPECT_EQ(max->Stats().Health, 90);

    // Records of cards in the catalogue, in first-stored order; pairs of a card list, each combo once.
    Dispatch(
        R"({"user_combo_mastery_stats": [{"card_id": 4999, "level": 1}, {"card_id": 4100, "level": 1}]})");
    // 4999 has a record but no catalogue card and is left out. 4100 is sent a second time yet
    // keeps its place before 4200, which stays although this reply omits it.
    std::vector<int> ids;
    for (const auto& record : Combos().GetMaxMasteryStatsInDeckAndInventory()) ids.push_back(record->CardID);
    EXPECT_EQ(ids, (std::vector<int>{4100, 4200}));
    std::vector<InventoryCard> cards(5);
    // 105 stands between 101 and 102, so a pair is found without its cards being neighbours. Both
    // 101+102 and 105+106 give 4100.
    const int cardIDs[] = {201, 101, 105, 102, 106};
    for (int i = 0; i < 5; ++i) cards[i].UnitId = cardIDs[i];
    ids.clear();
    for (const auto& record : Combos().GetPossibleCombosForCards(cards)) ids.push_back(record->CardID);
    EXPECT_EQ(ids, (std::vector<int>{4100})) << "201 pairs with no listed card; 4100 is listed once";
}

TEST_F(ComboMastery, Requests_SendOnlyWhileAMasteryRuns) {
    // The callbacks hold this counter by reference, so RunUntil must see the expected replies
    // before the test returns.
    int calls = 0;
    Combos().UpdateComboMastery([&calls](UpdateComboMasteryResponse&) { ++calls; });
    Combos().SpeedUpComboMastery([&calls](SpeedUpComboMasteryResponse&) { ++calls; });
    // This task does not count as a running mastery; the later one, which differs only in its
    // second argument, does.
    SetTasks({Task(3, -1, 0, 4100, 0, 9)});
    Combos().UpdateComboMastery([&calls](UpdateComboMasteryResponse&) { ++calls; });
    Combos().StartComboMastery(4100, true, [&calls](MasterComboResponse&) { ++calls; });
    // Only the start request is answered. The update and speed-up calls made so far are dropped
    // without running their callbacks, which is why two more replies later make exactly 3.
    RunUntil([&calls] { return calls == 1; });
    EXPECT_TRUE(server_->RequestsFor("updateComboMastery").empty());
    EXPECT_EQ(Sent("startComboMastery", {"combo_id", "use_mastery_stones"}),
              (std::vector<std::string>{"combo_id=4100&use_mastery_stones=1"}));

    SetTasks({Task(3, 4, 0, 4100, 0, 9)});
    EXPECT_TRUE(Combos().IsMasteringCombo());
    EXPECT_EQ(Combos().GetMasteredCombo(), Combos().GetComboMasteryCard(4100));
    Combos().UpdateComboMastery([&calls](UpdateComboMasteryResponse&) { ++calls; });
    Combos().SpeedUpComboMastery([&calls](SpeedUpComboMasteryResponse&) { ++calls; });
    RunUntil([&calls] { return calls == 3; });
    // Both counts cover the whole test, so a single request each also proves that the earlier
    // calls sent nothing.
    EXPECT_EQ(server_->RequestsFor("updateComboMastery").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("speedUpComboMastery").size(), 1u);
}

}  // namespace
}  // namespace comboitemtest
