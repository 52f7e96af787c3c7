// The mega quest track built from its template: the rows' layouts, texts, grey completed rows and
// premium lock, the pass button, and the eased scroll to the current row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../rewards/RewardFixture.h"
#include "campaign/MegaQuestRewardsContainer.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "rewards/ItemView.h"
#include "rewards/MegaQuestMilestone.h"

namespace {

using engine::GameObject;

// Regular milestones 1..regular (the last repeatable when asked) and premium ones 1..premium.
std::string Track(int progress, int regular, int premium, bool repeatable = false, bool pass = false) {
    // Milestone n needs n * 100 points, and its regular reward has quantity n. Track(1, 3, 2,
    // true) gives regular milestones at 100, 200 and 300 points, the third repeatable, and premium
    // ones at 100 and 200. The progress is a milestone number, not points: with 3, milestones 1
    // and 2 count as completed.
    nlohmann::json quest = {{"id", 7}, {"points_item_id", 900}, {"milestone_progress", progress},
                            {"premium_pass_active", pass}};
    quest["milestones"] = nlohmann::json::array();
    for (int n = 1; n <= regular; ++n) {
        nlohmann::json m = {{"number", n}, {"points_req", n * 100}, {"item_id", 1001}, {"reward_name", "Energy"},
                            {"reward_quantity", n}};
        // The repeatable block brings its own title and text, which the row shows in place of the
        // numbered title and the reward name.
        if (repeatable && n == regular) m["repeatable"] = {{"repeatable_title", "Again"}, {"repeatable_desc", "Every 200"}};
        quest["milestones"].push_back(m);
    }
    // Without premium milestones the key is left out altogether, and the rows then use the
    // regular-only layout.
    if (premium > 0) quest["premium_milestones"] = nlohmann::json::array();
    for (int n = 1; n <= premium; ++n)
        quest["premium_milestones"].push_back(
            {{"number", n}, {"points_req", n * 100}, {"item_id", 1002}, {"reward_name", "Gems"}, {"reward_quantity", 5}});
    return quest.dump();
}

// One track serves a whole test: calling Build again refills it, so a test can go through several
// quests and should use the rows from the latest call.
class MegaQuestTrackTest : public rewardtest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // Has to come before Instantiate, which looks the template up.
        MegaQuestRewardsContainer::RegisterTemplate();
        GameObject* root = engine::Templates::Instantiate(MegaQuestRewardsContainer::kTemplate);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use track
        // without checking it.
        ASSERT_NE(root, nullptr);
        track = root->GetComponent<MegaQuestRewardsContainer>();
    }

    // Parses into the quest member, which lives as long as the fixture, and reads the rows back
    // only after Refresh. They come in list order, so front() is milestone 1.
    std::vector<MegaQuestMilestoneEntry*> Build(const std::string& json) {
        quest = nlohmann::json::parse(json).get<ServiceMegaQuestData>();
        track->Init(quest).Refresh();
        std::vector<MegaQuestMilestoneEntry*> rows;
        for (GameObject* row : track->_megaQuestMilestoneEntryList->elements())
            rows.push_back(row->GetComponent<MegaQuestMilestoneEntry>());
        return rows;
    }
    // An unset handle counts as hidden, so a check for an absent panel gives false instead of a
    // crash.
    static bool Shown(const engine::Handle<GameObject>& object) { return object && object->activeSelf(); }
    // The content moves left as the track scrolls, so the offset to compare with ScrollTarget() is
    // -ContentX().
    float ContentX() const { return track->_rewardsContainer->transform().localPosition().x; }

    ServiceMegaQuestData quest;
    MegaQuestRewardsContainer* track = nullptr;
};

TEST_F(MegaQuestTrackTest, Rows_LayoutByLaneAndRepeatability_TitlesAndTexts) {
    struct Case {
        const char* name;
        std::string quest;
        std::size_t rows;
        // Of the first and the last row: which layout shows.
        bool firstTwoLanes, lastRepeatable;
        std::string lastTitle;
        bool passButton;
    };
    for (const Case& c : {
             Case{"regular only", Track(1, 3, 0), 3, false, false, "Milestone 3", false},
             Case{"two lanes", Track(1, 3, 3), 3, true, false, "Milestone 3", true},
             Case{"repeatable last", Track(1, 3, 2, true), 3, true, true, "Again", true},
             Case{"pass held", Track(1, 2, 2, false, true), 2, true, false, "Milestone 2", false},
         }) {
        SCOPED_TRACE(c.name);
        const auto rows = Build(c.quest);
        // The longer lane sets the number of rows. The check is fatal because front() and back()
        // on an empty vector are undefined.
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(Shown(rows.front()->_regularPremiumPanel), c.firstTwoLanes);
        EXPECT_EQ(Shown(rows.front()->_regularOnlyPanel), !c.firstTwoLanes);
        EXPECT_EQ(Shown(rows.back()->_repeatableMilestonePanel), c.lastRepeatable);
        EXPECT_EQ(rows.back()->_titleTexts.front()->text(), c.lastTitle);
        EXPECT_EQ(rows.front()->_titleTexts.front()->text(), "Milestone 1");
        EXPECT_EQ(rows.front()->_regularRewardTexts.front()->text(), "Energy");
        EXPECT_EQ(rows.front()->_regularAmountTexts.front()->text(), "1");
        if (c.lastRepeatable) { EXPECT_EQ(rows.back()->_regularRewardTexts.front()->text(), "Every 200"); }
        // The button needs both a premium lane and a pass that is not yet held, so the first and
        // the last case hide it for different reasons.
        EXPECT_EQ(Shown(track->_purchasePassButton), c.passButton);
        // An entry has a separate card view for each of these layouts, and RegularCardView() has
        // to return the one in the layout on display.
        EXPECT_EQ(rows.front()->RegularCardView(),
                  c.firstTwoLanes ? rows.front()->_regularCardView.get() : rows.front()->_regularOnlyCardView.get());
    }
}

TEST_F(MegaQuestTrackTest, Rows_CompletedGreyAndThePremiumLockWithoutThePass) {
    for (const bool pass : {false, true}) {
        SCOPED_TRACE(pass);
        const auto rows = Build(Track(3, 4, 4, false, pass));
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            // Progress 3 makes milestone 3 the current one, so rows 0 and 1 are completed.
            // Comparing with this flag also fails a later row that turns grey too early. The lock
            // depends on the pass alone and shows on completed rows as well.
            const bool completed = i < 2;
            EXPECT_EQ(rows[i]->_titlePanels[1]->spriteName() == MegaQuestMilestoneEntry::kGreyRegularPanel, completed);
            EXPECT_EQ(rows[i]->_premiumRewardPanel->spriteName() == MegaQuestMilestoneEntry::kGreyPremiumPanel,
                      completed);
            EXPECT_EQ(Shown(rows[i]->_premiumLock), !pass);
        }
    }
}

TEST_F(MegaQuestTrackTest, Rows_APremiumLaneLongerThanTheRegularOneDrawsItsRowsFromThePremiumMilestone) {
    // With two regular and four premium milestones, rows 3 and 4 have no regular one, so the
    // title's number has to come from the premium lane.
    const auto rows = Build(Track(1, 2, 4));
    ASSERT_EQ(rows.size(), 4u);
    const MegaQuestMilestoneEntry& last = *rows.back();
    EXPECT_EQ(last._titleTexts.front()->text(), "Milestone 4");
    EXPECT_FALSE(last._regularRewardPanels[1]->gameObject().activeSelf()) << "no regular reward";
    EXPECT_TRUE(last._premiumRewardPanel->gameObject().activeSelf());
    EXPECT_EQ(last._premiumRewardText->text(), "Gems");
    EXPECT_EQ(last._premiumItemView->itemID(), 1002);
}

TEST_F(MegaQuestTrackTest, Scroll_TargetClampedAtBothEndsAndEasedOverOneSecond) {
    struct Case {
        int progress;
        bool atStart, atEnd;
    };
    for (const Case& c : {Case{1, true, false}, Case{30, false, true}, Case{12, false, false}}) {
        SCOPED_TRACE(c.progress);
        Build(Track(c.progress, 20, 0));
        const auto target = track->ScrollTarget();
        ASSERT_TRUE(target.has_value());
        // The furthest offset at which the view is still filled. Progress 30 lies past the
        // twentieth milestone and must stop here, while 12 falls between the two ends.
        const float end = track->_rewardsScroller->contentLength() - track->_rewardsScroller->visibleLength();
        if (c.atStart) { EXPECT_FLOAT_EQ(*target, 0); }
        if (c.atEnd) { EXPECT_FLOAT_EQ(*target, end) << "beyond the last row: the last row"; }
        if (!c.atStart && !c.atEnd) {
            EXPECT_GT(*target, 0);
            EXPECT_LT(*target, end);
        }
    }
    Build(Track(12, 20, 0));
    const float target = *track->ScrollTarget();
    track->ScrollToUnclaimedReward();
    // Half of the scroll's one second. The wide limits catch a jump straight to the target and a
    // scroll that has hardly begun, without fixing the exact curve.
    AdvanceSeconds(0.5);
    const float half = -ContentX();
    EXPECT_GT(half, 0.2f * target) << "eased in";
    EXPECT_LT(half, 0.8f * target);
    ASSERT_TRUE(StepUntil([this] { return !track->Scrolling(); }));
    EXPECT_NEAR(-ContentX(), target, 0.05f * target);

    // The quest has no milestones key at all. The scroll before has finished, so Scrolling() is
    // false below only if the new call starts nothing.
    Build(R"({"id": 9, "points_item_id": 900})");
    EXPECT_FALSE(track->ScrollTarget().has_value()) << "no milestones, no row to scroll to";
    track->ScrollToUnclaimedReward();
    EXPECT_FALSE(track->Scrolling());
}

TEST_F(MegaQuestTrackTest, Scroll_DisablingStopsItWhereItIs) {
    Build(Track(15, 20, 0));
    track->ScrollToUnclaimedReward();
    // Well inside the one second, so the scroll is cut off midway.
    AdvanceSeconds(0.3);
    const float stopped = ContentX();
    track->gameObject().SetActive(false);
    StepFrames(30);
    EXPECT_FLOAT_EQ(ContentX(), stopped);
    // Holding the position is not enough: the running state has to be cleared as well, or the
    // track would report a scroll that no longer moves.
    EXPECT_FALSE(track->Scrolling());
}

}  // namespace
