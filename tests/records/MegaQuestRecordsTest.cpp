/*
 * Checks a quest record that carries a free and a premium reward track, read from a JSON fixture
 * or from short inline texts. The set-up loads the quest list and a player configuration, and the
 * tests then change the shared items, events, player and PlayerPrefs state to see how the quest's
 * answers follow. The quest looks that state up when asked, so one quest object can give different
 * answers as a test goes on. Steps inside a test therefore build on what earlier steps left
 * behind, above all in the reminder test.
 */
#include <vector>

#include "records/ConfigRecordsFixture.h"
#include "records/ServiceCardData.h"
#include "records/ServiceMegaQuestData.h"

namespace {

class MegaQuestTest : public ConfigRecordsTest {
  protected:
    void SetUp() override {
        ConfigRecordsTest::SetUp();
        quests = Read<std::vector<ServiceMegaQuestData>>(Fixture("mega_quest.json"), "user_mega_quest");
        // A fatal failure in SetUp makes gtest skip the test body, so no test reaches quests[0] on
        // an empty list.
        ASSERT_EQ(quests.size(), 1u);
        // Two days and 0.75 differ from the defaults of 3 days and 0.5, which lets the reminder
        // test tell configured values from defaults.
        player.config = std::make_shared<ServiceConfigData>(
            Node(R"({"mega_quest_config_data":{"mega_quest_days_left_reminder":2,)"
                 R"("mega_quest_progress_complete_reminder":0.75}})"));
    }
    // A quest with the given progress and lists, read from text.
    static ServiceMegaQuestData Quest(const std::string& json) {
        ServiceMegaQuestData quest;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On a failed read the caller still gets the quest as far as it was
        // filled.
        EXPECT_TRUE(JsonConvert::DeserializeObject(json, quest));
        return quest;
    }

    std::vector<ServiceMegaQuestData> quests;
};

TEST_F(MegaQuestTest, MegaQuest_ReadsTheFixtureAndNumbersMilestones) {
    const ServiceMegaQuestData& q = quests[0];
    EXPECT_EQ(q.Id, 77);
    EXPECT_EQ(q.Name, "Season 3");
    EXPECT_EQ(q.QuestPointsItemId, 200050);
    EXPECT_TRUE(q.PremiumPassActive);
    ASSERT_TRUE(q.TierPurchase);
    EXPECT_TRUE(q.TierPurchase->IsEnabled);
    EXPECT_EQ(q.TierPurchase->CurrentCost, 120);

    EXPECT_EQ(q.MilestoneNumber(), 5) << "the larger of free 3 and premium 5";
    // The index is the milestone number less one, so number 5 has index 4.
    EXPECT_EQ(q.MilestoneIndex(), 4);
    ASSERT_TRUE(q.CurrentMilestone());
    EXPECT_EQ(q.CurrentMilestone()->Number, 5);
    ASSERT_TRUE(q.CurrentMilestone()->RepeatableData);
    EXPECT_EQ(q.CurrentMilestone()->RepeatableData->Title, "Again");
    EXPECT_FALSE(q.CurrentPremiumMilestone()) << "the premium list skips number 5";
    // Lookups take the zero-based index and match it against the milestone's number, not its place
    // in the list: premium index 5 finds number 6 although the list has no number 5.
    ASSERT_TRUE(q.GetMilestoneData(1));
    EXPECT_EQ(q.GetMilestoneData(1)->PointsReq, 100);
    EXPECT_EQ(q.GetMilestoneData(1)->Index(), 1);
    EXPECT_EQ(q.GetPremiumMilestoneData(5)->Number, 6);
    // Index 9 would be number 10, past the last milestone, and gives an empty result instead of an
    // error.
    EXPECT_FALSE(q.GetMilestoneData(9));
    EXPECT_TRUE(q.HasPremiumRewardTrack());
    // The last milestone is taken over both tracks.
    EXPECT_EQ(q.LastMilestone(), 6);
    EXPECT_EQ(q.LastMilestoneIndex(), 5);
    EXPECT_EQ(q.PreviousPointsRequirement(), 400);

    struct Reward {
        int number;
        bool has;
    };
    for (const Reward r :
         {Reward{1, true}, Reward{2, true}, Reward{3, false}, Reward{4, true}, Reward{5, false}}) {
        SCOPED_TRACE(r.number);
        // The table holds numbers counted from 1, hence the step down by one for the lookup.
        EXPECT_EQ(q.GetMilestoneData(r.number - 1)->HasReward(), r.has);
    }
}

TEST_F(MegaQuestTest, MegaQuest_TracksWithoutPremium) {
    struct Case {
        const char* json;
        int last;
        int previous;
        bool premium;
    };
    // Last is the highest number present, not the list's length: numbers 1 and 3 give 3. Previous
    // is the points_req of the number just below the current one, so progress 2 gives the 10 of
    // number 1, and premium progress 3 gives the 7 of premium number 2. With nothing below, or
    // only a negative number, the answer is 0.
    const Case cases[] = {
        {R"({"milestone_progress":2,"milestones":[{"number":1,"points_req":10},{"number":3}]})", 3, 10,
         false},
        {R"({"milestone_progress":1,"premium_milestone_progress":1,"milestones":[{"number":1}]})", 1, 0,
         false},
        {R"({"premium_milestone_progress":3,"premium_milestones":[{"number":2,"points_req":7}]})", 2, 7,
         true},
        {R"({"milestones":[],"premium_milestones":[]})", 0, 0, false},
        {R"({"milestones":[{"number":-4}]})", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceMegaQuestData q = Quest(c.json);
        EXPECT_EQ(q.LastMilestone(), c.last);
        EXPECT_EQ(q.PreviousPointsRequirement(), c.previous);
        EXPECT_EQ(q.HasPremiumRewardTrack(), c.premium);
        // The second case has premium progress but no premium list, so progress alone must not
        // produce a premium milestone.
        if (!c.premium) {
            EXPECT_FALSE(q.CurrentPremiumMilestone());
        }
    }
}

TEST_F(MegaQuestTest, MegaQuest_Claimability) {
    // Both tracks have a gap on purpose: the free list has no number 3 and the premium list has no
    // number 2, so progress can point at a missing milestone.
    const std::string track =
        R"("points_item_id":9,"milestones":[{"number":1,"points_req":0},{"number":2,"points_req":100}],)"
        R"("premium_milestones":[{"number":1,"points_req":50},{"number":3,"points_req":80}])";
    struct Case {
        int freeProgress;
        int premiumProgress;
        bool pass;
        int owned;  // -1: the player owns none
        bool claimable;
    };
    // Each track is judged at its own progress, not at the larger of the two. With 90 points, free
    // 2 needs 100 and fails, while premium 3 needs 80 and passes, but only with the pass. In the
    // case of free 1 and premium 2 the free milestone costs 0, so owning nothing is enough.
    // Reaching the exact requirement counts: 100 passes, 99 does not.
    const Case cases[] = {
        {2, 0, false, 100, true},  {2, 0, false, 99, false}, {2, 0, false, -1, false},
        {3, 0, false, 500, false}, {2, 3, false, 90, false}, {2, 3, true, 90, true},
        {2, 3, true, 79, false},   {1, 2, true, 0, true},    {0, 1, true, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "free " << c.freeProgress << " premium " << c.premiumProgress
                                        << (c.pass ? " pass" : "") << " owned " << c.owned);
        // The counts outlive a pass of the loop. Without clearing, a case marked -1 would still
        // see the points of the case before it.
        items.owned.clear();
        if (c.owned >= 0) items.owned[9] = c.owned;
        ServiceMegaQuestData q =
            Quest("{" + track + R"(,"milestone_progress":)" + std::to_string(c.freeProgress) +
                  R"(,"premium_milestone_progress":)" + std::to_string(c.premiumProgress) +
                  R"(,"premium_pass_active":)" + (c.pass ? "true" : "false") + "}");
        EXPECT_EQ(q.IsClaimable(), c.claimable);
    }
    // Plenty of points, yet with no milestone at the current number there is nothing to claim.
    items.owned[9] = 1000;
    EXPECT_FALSE(Quest(R"({"points_item_id":9,"milestone_progress":1,"milestones":[]})").IsClaimable());
    // Done last, since the counts in items no longer reach the quest afterwards. The milestone
    // needs 0 points, so owning none still meets it.
    IItemInventory::SetCurrent(nullptr);
    EXPECT_TRUE(Quest(R"({"milestone_progress":1,"milestones":[{"number":1,"points_req":0}]})").IsClaimable())
        << "without the item manager the player owns no points";
}

TEST_F(MegaQuestTest, MegaQuest_Reminders) {
    // The text stops right after the last key, so each use adds a progress number and the closing
    // brace. Id 77 is what ties the quest to the event table and the reminder keys below.
    const std::string track = R"("id":77,"milestones":[{"number":1},{"number":5}],"milestone_progress":)";
    struct Case {
        int progress;
        bool remind;
    };
    // (P - 1) / (5 - 1) against 0.75.
    for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(Quest("{" + track + std::to_string(c.progress) + "}").ShouldRemindProgressComplete(),
                  c.remind);
    }
    // The days-left check goes from quest id 77 to event 501 and from there to the time left, so
    // both tables must be filled.
    events.eventByMegaQuest[77] = 501;
    struct DaysCase {
        int timeLeft;
        bool remind;
    };
    const ServiceMegaQuestData q = Quest("{" + track + "4}");
    // Time left is in seconds: two days are 172800, which still reminds, and one second more does
    // not. An event with 0 seconds left reminds too.
    for (const DaysCase c : {DaysCase{2 * 86400, true}, DaysCase{2 * 86400 + 1, false}, DaysCase{0, true}}) {
        SCOPED_TRACE(c.timeLeft);
        events.timeLeft[501] = c.timeLeft;
        EXPECT_EQ(q.ShouldRemindDaysLeft(), c.remind);
    }

    // Both reminders are due at this point, with progress 4 and the 0 seconds left over from the
    // loop, so the change to false comes from the stored ids alone.
    engine::PlayerPrefs::SetInt(ServiceMegaQuestData::kProgressCompleteRemindedKey, 77);
    engine::PlayerPrefs::SetInt(ServiceMegaQuestData::kDaysLeftRemindedKey, 77);
    EXPECT_FALSE(q.ShouldRemindProgressComplete()) << "already reminded of this quest";
    EXPECT_FALSE(q.ShouldRemindDaysLeft());
    // Each key holds the id of one reminded quest, so the id of another quest does not silence
    // this one.
    engine::PlayerPrefs::SetInt(ServiceMegaQuestData::kProgressCompleteRemindedKey, 76);
    engine::PlayerPrefs::SetInt(ServiceMegaQuestData::kDaysLeftRemindedKey, 76);
    EXPECT_TRUE(q.ShouldRemindProgressComplete());
    EXPECT_TRUE(q.ShouldRemindDaysLeft());

    events.eventByMegaQuest.clear();
    EXPECT_FALSE(q.ShouldRemindDaysLeft()) << "no active event runs this quest";
    // The event is put back so that the next two refusals can only come from the missing
    // configuration.
    events.eventByMegaQuest[77] = 501;
    player.config = std::make_shared<ServiceConfigData>();
    EXPECT_FALSE(q.ShouldRemindProgressComplete()) << "no mega quest configuration";
    EXPECT_FALSE(q.ShouldRemindDaysLeft());
    // An empty configuration object is not the same as a missing one: it switches the reminders on
    // with their default limits.
    player.config = std::make_shared<ServiceConfigData>(Node(R"({"mega_quest_config_data":{}})"));
    EXPECT_TRUE(q.ShouldRemindDaysLeft()) << "the configuration's defaults: 3 days";
    EXPECT_TRUE(q.ShouldRemindProgressComplete()) << "0.75 of the track against the default 0.5";
}

TEST_F(MegaQuestTest, MegaQuest_ChaseCardsKeepTheHighestLevel) {
    auto cards = quests[0].GetChaseCards();
    ASSERT_EQ(cards.size(), 2u) << "card 1700 stands at number 6, past the five free milestones";
    // Asserted before at(), which throws for a card id that is not in the map.
    ASSERT_TRUE(cards.count(1500));
    EXPECT_EQ(cards.at(1500)->Level, 5);
    EXPECT_EQ(cards.at(1500)->FoilID, 2);
    EXPECT_TRUE(cards.at(1500)->IsFoil);
    EXPECT_EQ(cards.at(1600)->Level, 1);
    EXPECT_EQ(cards.at(1600)->MasteryLevel, 0);
    EXPECT_TRUE(Quest(R"({"milestones":[{"number":1}]})").GetChaseCards().empty());
}

TEST_F(MegaQuestTest, MegaQuestConfig_DefaultsAndSwitch) {
    ServiceMegaQuestConfigData defaults;
    EXPECT_TRUE(JsonConvert::DeserializeObject("{}", defaults));
    EXPECT_EQ(defaults.DaysLeftReminder, 3);
    EXPECT_FLOAT_EQ(defaults.ProgressCompleteReminder, 0.5f);
    EXPECT_FALSE(defaults.TierPurchaseEnabled());
    EXPECT_FALSE(defaults.QuestsFeatureDescription);
    // Only the 1 turns the switch on. As -1 leaves it off, this is not a plain test for non-zero.
    for (const auto& [json, on] :
         std::vector<std::pair<const char*, bool>>{{R"({"mega_quest_tier_purchase_enabled":1})", true},
                                                   {R"({"mega_quest_tier_purchase_enabled":0})", false},
                                                   {R"({"mega_quest_tier_purchase_enabled":-1})", false}}) {
        SCOPED_TRACE(json);
        ServiceMegaQuestConfigData config;
        JsonConvert::DeserializeObject(json, config);
        EXPECT_EQ(config.TierPurchaseEnabled(), on);
    }
}

}  // namespace
