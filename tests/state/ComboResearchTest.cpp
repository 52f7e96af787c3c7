/*
 * Checks combo research: which recipes are open to it, how long it takes, which slots are busy and
 * what the requests send. SetUp loads the recipes, and the tests then give the same manager task
 * lists, clock values and replies before they question it. The query tests read state that was put
 * in directly. The request tests go through the fixture's server and have to run frames until the
 * callbacks have fired, since the answer comes later than the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ComboItemFixture.h"
#include "core/AppInfo.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"

namespace comboitemtest {
namespace {

// Task takes the type first, then the task index, the slot, two ids and the end time.
constexpr int kResearch = 1;
constexpr int kMastery = 3;

class ComboResearch : public ComboItemFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, so that the recipes go to a fixture that is ready. Two rows
        // share the result 4200 with different pairs, so a recipe is told apart by its pair, not
        // by its result card.
        ComboItemFixture::SetUp();
        // Ingredient rarities: 101 is 3, 102 is 4, 103 is 1, 104 is 2, 105 and 106 are 1.
        Dispatch(R"({"combo_data": [
            {"card_id": 4100, "cards": {"card1": 101, "card2": 102}},
            {"card_id": 4101, "cards": {"card1": 104, "card2": 103}},
            {"card_id": 4200, "cards": {"card1": 105, "card2": 106}},
            {"card_id": 4200, "cards": {"card1": 9, "card2": 7}}]})");
    }
    // The lookup gives null for a pair without a recipe, such as 7 and 8, so callers must pass a
    // pair from SetUp's list. Either order of the two ids works.
    Combo& Recipe(int a, int b) { return *Combos().GetComboResult(a, b); }
};

TEST_F(ComboResearch, ResearchingCombo_MatchesTheTaskPairInEitherOrder) {
    SetTasks({Task(kResearch, 1, 0, 7, 9, 100), Task(kMastery, 2, 0, 104, 103, 100)});
    EXPECT_TRUE(Combos().IsResearchingCombo(Recipe(9, 7)));
    // A mastery task with the same ids is no research.
    EXPECT_FALSE(Combos().IsResearchingCombo(Recipe(103, 104)));
    EXPECT_FALSE(Combos().IsResearchAvailable(Recipe(7, 9)));
    // The mastery task on this pair does not block its research.
    EXPECT_TRUE(Combos().IsResearchAvailable(Recipe(103, 104)));
    // This test dispatches no owned combo; the pair merely stands in the task list as research.
    EXPECT_TRUE(Combos().IsComboLearned(9, 7));
}

TEST_F(ComboResearch, ResearchAvailable_NeedsAFreeRecipeWhoseOtherIngredientIsListed) {
    Dispatch(R"({"user_combos": [{"card_id": 4100, "cards": {"card1": 101, "card2": 102}}]})");
    // With 4100 owned and 105+106 under research, the recipes still free are 103+104 and 7+9.
    SetTasks({Task(kResearch, 1, 0, 105, 106, 100)});
    struct Case {
        int cardID;
        std::vector<int> listed;
        bool available;
    } cases[] = {
        {103, {104}, true},        // free recipe, other ingredient listed
        {104, {103}, true},        // the same from its second ingredient
        {103, {101, 102}, false},  // other ingredient missing
        {101, {102}, false},       // owned
        {105, {106}, false},       // being researched
        {999, {101}, false},       // no recipe
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardID);
        std::vector<ServiceCardData> cards;
        for (int id : c.listed) cards.emplace_back(id, 1);
        EXPECT_EQ(Combos().IsResearchAvailable(c.cardID, cards), c.available);
    }
    EXPECT_TRUE(Combos().IsResearchAvailable());
    // Now no recipe is left: 4100 is owned and the other three pairs are under research.
    SetTasks({Task(kResearch, 1, 0, 105, 106, 100), Task(kResearch, 2, 1, 103, 104, 100),
              Task(kResearch, 3, 2, 7, 9, 100)});
    EXPECT_FALSE(Combos().IsResearchAvailable());
}

TEST_F(ComboResearch, ResearchTime_IsTheSlotsTimeForTheRoundedUpMeanRarity) {
    // 3600 seconds is the default both before a list has arrived and for a slot without an entry.
    // A slot that has an entry but lacks the rarity gives 0 instead, as the case for slot 1 shows.
    EXPECT_FLOAT_EQ(Combos().GetResearchTime(Recipe(103, 104), 0), 3600.0f) << "no list yet";
    Dispatch(R"({"research_times_slot": [
        {"slot_index": 0, "research_times": {"1": 60, "2": 7200, "4": 14400}},
        {"slot_index": 1, "research_times": {"1": 30}}]})");
    struct Case {
        int a, b, slot;
        float seconds;
    } cases[] = {
        {103, 104, 0, 7200.0f},   // rarities 1 and 2: ceil 1.5 = 2
        {101, 102, 0, 14400.0f},  // 3 and 4: ceil 3.5 = 4
        {105, 106, 0, 60.0f},     // 1 and 1
        {103, 104, 1, 0.0f},      // the slot has no time for 2
        {103, 104, 5, 3600.0f},   // no entry for the slot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "+" + std::to_string(c.b) + " in slot " + std::to_string(c.slot));
        EXPECT_FLOAT_EQ(Combos().GetResearchTime(Recipe(c.a, c.b), c.slot), c.seconds);
    }
}

TEST_F(ComboResearch, TimeLeft_CountsDownToZeroAndNeverBelow) {
    // In the last row the plain difference would be 5000 - 9000 = -4000; the answer stops at 0.
    struct Case {
        std::int64_t end, now, left;
    } cases[] = {{5000, 4000, 1000}, {5000, 4999, 1}, {5000, 5000, 0}, {5000, 9000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("end " + std::to_string(c.end) + " at " + std::to_string(c.now));
        SetTasks({Task(kResearch, 1, 1, 103, 104, c.end), Task(kMastery, 2, 0, 4100, 0, c.end)});
        SetClock(c.now);
        EXPECT_EQ(Combos().GetResearchTimeLeft(1), c.left);
        EXPECT_EQ(Combos().GetMasteryTimeLeft(), c.left);
        // The mastery task also carries slot 0, so a lookup by slot alone would return its time
        // here.
        EXPECT_EQ(Combos().GetResearchTimeLeft(0), 0) << "slot without research";
    }
    SetTasks({});
    EXPECT_EQ(Combos().GetMasteryTimeLeft(), 0);
}

TEST_F(ComboResearch, SlotsAvailable_CountOnlyResearchTasks) {
    struct Case {
        int slots;
        std::vector<std::string> tasks;
        int available;
    } cases[] = {
        {3,
         {Task(kResearch, 1, 0, 103, 104, 9), Task(kResearch, 2, 1, 7, 9, 9),
          Task(kResearch, 3, 2, 105, 106, 9)},
         0},
        {3,
         {Task(kResearch, 1, 0, 103, 104, 9), Task(kMastery, 2, 0, 4100, 0, 9), Task(2, 3, 0, 1001, 0, 9)},
         2},
        {2, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        // In the second case one research task out of three slots leaves 3 - 1 = 2; the mastery
        // task and the task of type 2 take no slot.
        SetTasks(c.tasks, c.slots);
        EXPECT_EQ(Combos().ResearchSlotsAvailable(), c.available);
    }
}

TEST_F(ComboResearch, ResearchedCombos_MapEachSlotToItsRecipe) {
    SetTasks({Task(kResearch, 1, 0, 104, 103, 9), Task(kResearch, 2, 2, 7, 8, 9)});
    const auto combos = Combos().GetResearchedCombos();
    // Slots 0 and 2 have keys, slot 1 has none. A null in the map therefore means a busy slot
    // whose pair has no recipe, while GetResearchedCombo also answers null for a slot without a
    // task.
    ASSERT_EQ(combos.size(), 2u);
    EXPECT_EQ(combos.at(0), Combos().GetComboResult(103, 104));
    EXPECT_EQ(combos.at(2), nullptr) << "no recipe for the pair";
    EXPECT_EQ(Combos().GetResearchedCombo(0)->resultCardID, 4101);
    EXPECT_EQ(Combos().GetResearchedCombo(1), nullptr);
}

TEST_F(ComboResearch, SlotRequests_SendTheTaskIndexOrNothingWithoutALiveTask) {
    SetTasks({Task(kResearch, 12, 0, 103, 104, 9), Task(kResearch, -1, 1, 105, 106, 9)});
    std::vector<std::string> replies;
    Combos().CompleteResearch(0, [&replies](CompleteResearchResponse& r) {
        // The -1 marks a reply without combo stats, so that case fails the comparison below
        // instead of reading through a null.
        replies.push_back("complete:" + std::to_string(r.NewComboStats ? r.NewComboStats->Power : -1));
    });
    Combos().RushResearch(0, [&replies](RushComboResearchResponse&) { replies.push_back("rush"); });
    // No task in slot 2, and the task in slot 1 has no index: nothing is sent, nobody is called.
    Combos().CompleteResearch(2, [&replies](CompleteResearchResponse&) { replies.push_back("wrong"); });
    Combos().RushResearch(1, [&replies](RushComboResearchResponse&) { replies.push_back("wrong"); });
    Combos().TutorialRushResearch(1, [&replies](RushComboResearchResponse&) { replies.push_back("wrong"); });
    RunUntil([&replies] { return replies.size() >= 2; });
    // Two replies are enough to leave the wait above; running on until idle gives an unwanted
    // request or a "wrong" callback time to show up.
    RunUntilIdle();
    EXPECT_EQ(Sent("completeResearch", {"task_index"}), (std::vector<std::string>{"task_index=12"}));
    EXPECT_EQ(Sent("speedUpResearch", {"task_index"}), (std::vector<std::string>{"task_index=12"}));
    EXPECT_TRUE(server_->RequestsFor("tutorialRushComboResearch").empty());
    // Sorted because the two replies may arrive in either order.
    std::sort(replies.begin(), replies.end());
    EXPECT_EQ(replies, (std::vector<std::string>{"complete:66", "rush"}));
    // The reply reached the managers first: the researched combo is owned now.
    // Each completion asked for reports its attribution event, sent or not.
    EXPECT_EQ(neighbours.attribution, (std::vector<std::string>{"q7crcm", "q7crcm"}));
    ASSERT_EQ(Combos().GetComboInventoryByCardID(4101).size(), 1u);
    EXPECT_EQ(Combos().GetComboInventoryByCardID(4101).front()->ComboCard1ID, 1003);
}

TEST_F(ComboResearch, StartAndBuyResearch_SendTheirPairSlotAndPrice) {
    int calls = 0;
    // 101 and 103 form no recipe in SetUp's list, yet the request goes out: the pair is not
    // checked before sending.
    Combos().StartResearch(101, 103, 1, [&calls](ResearchComboResponse&) { ++calls; });
    // The ids are sent in the order given, 104 before 103, although the lookup itself ignores
    // order.
    Combos().InstantResearch(104, 103, 0, 45, [&calls](CompleteResearchResponse&) { ++calls; });
    RunUntil([&calls] { return calls == 2; });
    EXPECT_EQ(Sent("researchCombo", {"card1", "card2", "slot_index"}),
              (std::vector<std::string>{"card1=101&card2=103&slot_index=1"}));
    EXPECT_EQ(Sent("buyResearch", {"card1", "card2", "slot_index", "expected_cost"}),
              (std::vector<std::string>{"card1=104&card2=103&slot_index=0&expected_cost=45"}));
    // A lower bound, because the exact time left depends on the clock when it is read.
    EXPECT_GT(Combos().GetResearchTimeLeft(1), 7000) << "the reply's new research task";
    // Two requests were sent, but one attribution event is expected.
    EXPECT_EQ(neighbours.attribution, (std::vector<std::string>{"q7crst"}));
}

TEST_F(ComboResearch, AdRequests_CarryTheAdSignatureTheServerAccepts) {
    std::vector<bool> results;
    Combos().TriggerResearchAd(
        [&results](RecordAdBoostResponse& r) { results.push_back(r.Response->Result); });
    Combos().UseAdLockedResearchSlot(
        [&results](RecordAdBoostResponse& r) { results.push_back(r.Response->Result); });
    RunUntil([&results] { return results.size() == 2; });
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    for (const char* message : {"triggerResearchAd", "useAdLockedResearchSlot"}) {
        SCOPED_TRACE(message);
        const auto requests = server_->RequestsFor(message);
        ASSERT_EQ(requests.size(), 1u);
        // Presence is enough here; whether the values are right shows in the results above.
        EXPECT_TRUE(requests[0].FormValue("adsig").has_value());
        EXPECT_TRUE(requests[0].FormValue("client_time").has_value());
    }
    EXPECT_FALSE(log.Contains(AppInfo::AdSalt())) << "the ad secret reached the log";
}

}  // namespace
}  // namespace comboitemtest
