// The mega quest's current milestone panel, its points meter and the tier offer with its
// confirmation, built from their own template over the reward test registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "RewardFixture.h"
#include "assets/AudioManager.h"
#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "responses/BattleResponses.h"
#include "rewards/ItemView.h"
#include "rewards/MegaQuestMilestone.h"
#include "rewards/MegaQuestTierPurchase.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using engine::GameObject;

// Feeds quest JSON and dispatched server messages to a milestone panel and its points meter, two
// components of one instantiated template root, and checks what they show. Quest() stores the
// parsed quest in the fixture's `above`, where the meter and the tier offer find it, while the
// panel is handed a pointer through Populate. Held points, gems and the tier switch arrive through
// Dispatch, so each test sends them before the Populate, Init or click that depends on them.
// Purchases of a tier are recorded in `above` together with their reply callbacks, which a test
// calls itself to play the server's answer.
constexpr std::int64_t kNow = 1767225600;

// Three regular milestones (the third repeatable) and two premium ones; the points item is 900.
std::string QuestJson(int progress, int premiumProgress = 0, const std::string& extra = "") {
    // The end time lies one hour after kNow, so a panel filled at the fixture's start time has
    // 3600 seconds left. `extra` is spliced in directly after a number, so a non-empty value must
    // begin with a comma.
    return R"({"id": 7, "name": "Season 7", "points_item_id": 900, "end_time": )" + std::to_string(kNow + 3600) +
           R"(, "milestone_progress": )" + std::to_string(progress) + R"(, "premium_milestone_progress": )" +
           std::to_string(premiumProgress) + extra + R"(,
        "milestones": [{"number": 1, "points_req": 100, "item_id": 1001, "reward_desc": "Energy"},
                       {"number": 2, "points_req": 300},
                       {"number": 3, "points_req": 600, "item_id": 1002,
                        "repeatable": {"repeatable_title": "Again", "repeatable_desc": "Every 200"}}],
        "premium_milestones": [{"number": 1, "points_req": 100, "card_id": 101, "card_level": 2},
                               {"number": 2, "points_req": 300, "item_id": 1002}],
        "mq_tier_purchase": {"tier_purchases_enabled": true, "tier_purchases_current_cost": 120}})";
}

class MegaQuestMilestoneTest : public rewardtest::RewardFixture {
  protected:
    // The managers and both templates are registered before the panel is instantiated, and the
    // clock is set before any quest is shown. The fatal assertion on the root makes gtest skip the
    // test body, so no test goes on with a root that failed to load.
    void SetUp() override {
        RewardFixture::SetUp();
        Clock().updateTime(kNow);
        GameObject& layer = GameObject::Create("PopupLayer");
        PopupManager& popups = layer.AddComponent<PopupManager>();
        ScreenManager& screens = layer.AddComponent<ScreenManager>();
        AudioManager& audio = layer.AddComponent<AudioManager>();
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        popups.Startup();
        audio.Startup();
        MegaQuestMilestone::RegisterTemplate();
        MegaQuestTierPurchaseConfirmPopup::RegisterTemplate();
        GameObject* root = engine::Templates::Instantiate(MegaQuestMilestone::kTemplate);
        ASSERT_NE(root, nullptr);
        panel = root->GetComponent<MegaQuestMilestone>();
        meter = root->GetComponent<MegaQuestMilestoneProgressBar>();
    }

    // Returns the stored quest rather than a temporary, so the pointer given to Populate outlives
    // the statement. The next call replaces what is stored.
    const ServiceMegaQuestData& Quest(const std::string& json) {
        above.megaQuest = nlohmann::json::parse(json).get<ServiceMegaQuestData>();
        return *above.megaQuest;
    }
    // Sets the held count of item 900 outright instead of adding to it. The quests here name 900
    // as their points item, which is what ties this number to the panel.
    static void Points(int held) {
        Dispatch(R"({"user_items":[{"id":900,"number":)" + std::to_string(held) + "}]}");
    }
    // The gem balance travels in the user record's `tokens` field; user id and level are sent
    // along unchanged.
    static void Gems(int gems) {
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "tokens": )" + std::to_string(gems) + "}}");
    }
    static void TierSwitch(int on) {
        Dispatch(R"({"config_data": {"mega_quest_config_data": {"mega_quest_tier_purchase_enabled": )" +
                 std::to_string(on) + "}}}");
    }
    // An empty or expired handle counts as hidden, so a false result does not tell a missing
    // object from an inactive one.
    static bool Shown(const engine::Handle<GameObject>& object) { return object && object->activeSelf(); }
    static VyxCore::Data::JSONObjectPtr Tree(const std::string& json) {
        return VyxCore::Data::JSONObject::FromText(json, false);
    }
    // The popup of that type once it has come in; none if none comes.
    template <class T>
    T* Arrived() {
        // The outcome of the wait is dropped on purpose: the lookup that follows returns null if
        // the popup did not come within the limit, and the caller asserts on that.
        StepUntil([] { return Open<T>() != nullptr; }, 120);
        return Open<T>();
    }
    template <class T>
    static T* Open() {
        // The first popup in the manager's list that casts to T wins, so the result is clear only
        // while one popup of that type is up.
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }

    MegaQuestMilestone* panel = nullptr;
    MegaQuestMilestoneProgressBar* meter = nullptr;
};

TEST_F(MegaQuestMilestoneTest, Populate_TheRepeatableInProgressAndCompletedBranches) {
    struct Case {
        const char* name;
        std::string quest;
        std::string title;
        bool regular, premium, repeatable;
        std::string points;
    };
    // Progress 3 lies past the last of two milestones and neither is repeatable, which leaves
    // nothing current and leads to the completed branch.
    const std::string done = R"({"id": 8, "points_item_id": 900, "milestone_progress": 3,
        "milestones": [{"number": 1, "points_req": 100, "item_id": 1001}, {"number": 2, "points_req": 300}]})";
    // With 250 points held, progress 1 needs 100 and reads "250/100", so a surplus is not capped.
    // Progress 3 reaches the repeatable milestone, which needs 600 and shows its own title and
    // container instead of the regular one.
    for (const Case& c : {
             Case{"in progress", QuestJson(1, 1), "Milestone 1", true, true, false, "250/100"},
             Case{"repeatable", QuestJson(3), "Again", false, false, true, "250/600"},
             Case{"completed", done, "", false, false, false, "COMPLETED"},
         }) {
        SCOPED_TRACE(c.name);
        Points(250);
        panel->Populate(&Quest(c.quest));
        EXPECT_EQ(Shown(panel->_milestoneText->gameObject().handle()), !c.title.empty());
        if (!c.title.empty()) {
            EXPECT_EQ(panel->_milestoneText->text(), c.title);
        }
        EXPECT_EQ(Shown(panel->_regular.Container), c.regular);
        EXPECT_EQ(Shown(panel->_premium.Container), c.premium);
        EXPECT_EQ(Shown(panel->_repeatable.Container), c.repeatable);
        EXPECT_EQ(panel->_pointsText->text(), c.points);
        // There is no requirement to measure against once the quest is completed, so the bar is
        // expected at its maximum, whatever that is.
        if (c.points == "COMPLETED") {
            EXPECT_FLOAT_EQ(panel->_progressBar->Value(), panel->_progressBar->MaxValue());
        }
        EXPECT_TRUE(Shown(panel->_longTimerFrame)) << "no tier offer in these";
    }
}

TEST_F(MegaQuestMilestoneTest, PointsBar_RelativeToThePreviousRequirementWithCumulativePoints) {
    struct Case {
        bool cumulative;
        int held;
        std::string text;
    };
    // Progress 2 needs 1500 after a previous 1000. Cumulative points count from the previous
    // requirement: 1250 - 1000 = 250 of 1500 - 1000 = 500. With 900 held the difference would be
    // -100 and is held at 0. Without the flag both numbers stay as they are, "1250/1500".
    for (const Case& c : {Case{true, 1250, "250/500"}, Case{false, 1250, "1250/1500"}, Case{true, 900, "0/500"}}) {
        SCOPED_TRACE(c.text);
        Points(c.held);
        panel->Populate(&Quest(R"({"id": 7, "points_item_id": 900, "milestone_progress": 2, "total_points_item": )" +
                               std::string(c.cumulative ? "true" : "false") + R"(,
            "milestones": [{"number": 1, "points_req": 1000}, {"number": 2, "points_req": 1500},
                           {"number": 3, "points_req": 2000}]})"));
        EXPECT_EQ(panel->_pointsText->text(), c.text);
        // The meter is not handed the quest; Init picks up the stored one and SetPoints writes to
        // the same label as the panel, so both must do the same arithmetic.
        meter->Init();
        meter->SetPoints();
        EXPECT_EQ(panel->_pointsText->text(), c.text) << "the meter agrees";
    }
}

TEST_F(MegaQuestMilestoneTest, Rewards_SitAtTheirAnchors) {
    struct Case {
        const char* name;
        std::string lanes;
        bool regular, premium;
        // Pointers to members let a case name the anchor its lane should sit on. A lane that is
        // not shown has nullptr here, and the checks below use an anchor only when its lane is
        // expected.
        const engine::Handle<GameObject> MegaQuestMilestone::*regularAt;
        const engine::Handle<GameObject> MegaQuestMilestone::*premiumAt;
    };
    const std::string regular = R"("milestones": [{"number": 1, "points_req": 10, "item_id": 1001}])";
    const std::string premium = R"("premium_milestones": [{"number": 1, "points_req": 10, "item_id": 1002}])";
    // Two lanes take their separate anchors, while a lane on its own moves to the shared single
    // position, whichever lane it is.
    for (const Case& c : {
             Case{"both lanes", regular + "," + premium, true, true, &MegaQuestMilestone::_regularRewardPosition,
                  &MegaQuestMilestone::_premiumRewardPosition},
             Case{"regular only", regular, true, false, &MegaQuestMilestone::_singleRewardPosition, nullptr},
             Case{"premium only", premium, false, true, nullptr, &MegaQuestMilestone::_singleRewardPosition},
         }) {
        SCOPED_TRACE(c.name);
        panel->Populate(&Quest(R"({"id": 7, "points_item_id": 900, "milestone_progress": 1, )" + c.lanes + "}"));
        EXPECT_EQ(Shown(panel->_regular.Container), c.regular);
        EXPECT_EQ(Shown(panel->_premium.Container), c.premium);
        if (c.regular) {
            EXPECT_EQ(panel->_regular.Container->transform().position(), (panel->*c.regularAt)->transform().position());
        }
        if (c.premium) {
            EXPECT_EQ(panel->_premium.Container->transform().position(), (panel->*c.premiumAt)->transform().position());
        }
    }
}

TEST_F(MegaQuestMilestoneTest, ClaimMarker_ForRegularPremiumAndPassHolders) {
    struct Case {
        const char* name;
        bool regularReward, pass;
        int held;
        bool marker;
    };
    // The marker needs enough points and a reward the player may take. 150 of 100 is enough, 50 is
    // not; a premium reward counts only with the pass, so the same 150 points give no marker
    // without it.
    for (const Case& c : {
             Case{"regular reward due", true, false, 150, true},
             Case{"not enough points", true, false, 50, false},
             Case{"premium only, no pass", false, false, 150, false},
             Case{"premium only, pass", false, true, 150, true},
         }) {
        SCOPED_TRACE(c.name);
        Points(c.held);
        // Without an item the regular milestone keeps its requirement of 100 but has nothing to
        // claim, which leaves the premium reward to decide.
        const std::string regular = c.regularReward ? R"(, "item_id": 1001)" : "";
        panel->Populate(&Quest(R"({"id": 7, "points_item_id": 900, "milestone_progress": 1,
            "premium_milestone_progress": 1, "premium_pass_active": )" +
                               std::string(c.pass ? "true" : "false") +
                               R"(, "milestones": [{"number": 1, "points_req": 100)" + regular + R"(}],
            "premium_milestones": [{"number": 1, "points_req": 100, "item_id": 1002}]})"));
        EXPECT_EQ(panel->ClaimMarkerShown(), c.marker);
        EXPECT_EQ(Shown(panel->_claimText), c.marker);
        EXPECT_EQ(Shown(panel->_notification), c.marker);
        EXPECT_EQ(panel->_frame->spriteName(), c.marker ? panel->_claimableSprite : panel->_unclaimableSprite);
        // Lock and glow follow the pass alone, not the points or the marker.
        EXPECT_EQ(Shown(panel->_premiumRewardLock), !c.pass);
        EXPECT_EQ(Shown(panel->_premiumRewardGlow), c.pass);
    }
}

TEST_F(MegaQuestMilestoneTest, TierOffer_OnlyUnderTheSwitchWithEnabledPurchaseData) {
    struct Case {
        const char* name;
        int tierSwitch;
        std::string purchase;
        bool offered;
    };
    // The closing brace ends the purchase object only; the quest's own brace is added where the
    // string is used.
    const std::string enabled = R"(, "mq_tier_purchase": {"tier_purchases_enabled": true, "tier_purchases_current_cost": 90})";
    for (const Case& c : {
             Case{"all on", 1, enabled, true},
             Case{"switch off", 0, enabled, false},
             Case{"no purchase data", 1, "", false},
             Case{"purchases disabled", 1, R"(, "mq_tier_purchase": {"tier_purchases_enabled": false})", false},
         }) {
        SCOPED_TRACE(c.name);
        // Sent anew for each case, since the setting dispatched by the case before would otherwise
        // still hold.
        TierSwitch(c.tierSwitch);
        Points(40);
        panel->Populate(&Quest(R"({"id": 7, "points_item_id": 900, "milestone_progress": 2, "total_points_item": true,
            "milestones": [{"number": 1, "points_req": 100}, {"number": 2, "points_req": 250},
                           {"number": 3, "points_req": 400}])" + c.purchase + "}"));
        EXPECT_EQ(panel->TierOffered(), c.offered);
        EXPECT_EQ(panel->_tierPurchase->gameObject().activeSelf(), c.offered);
        EXPECT_EQ(Shown(panel->_shortTimerFrame), c.offered);
        EXPECT_EQ(Shown(panel->_longTimerFrame), !c.offered);
        // The purchasable bar and the cost have expected values only when there is an offer.
        if (!c.offered) continue;
        // This bar shows what buying would reach: the whole step from 100 to 250, so 150 of 150,
        // although the 40 points held are still below the previous requirement.
        EXPECT_FLOAT_EQ(panel->_progressBarPurchasable->MaxValue(), 150);
        EXPECT_FLOAT_EQ(panel->_progressBarPurchasable->Value(), 150);
        EXPECT_EQ(panel->_tierPurchase->_tierPurchaseCostText->text(), "90");
    }
}

TEST_F(MegaQuestMilestoneTest, Timer_StartedOnceAndNeverForAnEndedQuest) {
    panel->Populate(&Quest(QuestJson(1)));
    ASSERT_TRUE(panel->TimerRunning());
    const std::string shown = panel->_timerTexts.front()->text();
    // A second Populate finds the timer already running. Starting another routine would leave two
    // of them writing the same texts.
    panel->Populate(&Quest(QuestJson(2)));
    EXPECT_TRUE(panel->TimerRunning());
    // The clock is set by hand and the advanced second only gives the routine time to run, which
    // is why exactly 3600 - 1800 = 1800 seconds remain.
    Clock().updateTime(kNow + 1800);
    AdvanceSeconds(1.0);
    EXPECT_NE(panel->_timerTexts.front()->text(), shown) << "rewritten by the one routine";
    EXPECT_EQ(panel->RemainingSeconds(), 1800);
    // One second past the end gives -1, the first whole second at which the routine stops.
    Clock().updateTime(kNow + 3601);
    AdvanceSeconds(1.0);
    EXPECT_FALSE(panel->TimerRunning()) << "ends once the time is below 0";

    // The clock still stands past the end time, so this fresh panel meets a quest that is already
    // over: it writes the expired text once and starts no routine.
    GameObject* other = engine::Templates::Instantiate(MegaQuestMilestone::kTemplate);
    auto* ended = other->GetComponent<MegaQuestMilestone>();
    ended->Populate(&Quest(QuestJson(1)));
    EXPECT_FALSE(ended->TimerRunning());
    EXPECT_LT(ended->RemainingSeconds(), 0);
    EXPECT_FALSE(ended->_timerTexts.front()->text().empty()) << "the expired text";
}

TEST_F(MegaQuestMilestoneTest, Meter_AnimatesFromZeroWhenMoreWasAddedThanHeld) {
    Points(60);
    Quest(QuestJson(1));
    meter->Init();
    EXPECT_EQ(meter->points(), 60);
    EXPECT_EQ(meter->maximum(), 100);
    // 90 points were added but only 60 are held, so the start of 60 - 90 = -30 is raised to 0. The
    // fill then runs from 0 to 60. The label is checked without stepping a frame, so the routine
    // must set its start as soon as it is started.
    engine::RoutineHandle fill = panel->StartCoroutine(meter->AnimateRoutine(90));
    EXPECT_EQ(panel->_pointsText->text(), "0/100");
    EXPECT_FLOAT_EQ(panel->_progressBar->Value(), 0);
    ASSERT_TRUE(StepUntil([&fill] { return !fill.IsRunning(); }));
    EXPECT_FLOAT_EQ(panel->_progressBar->Value(), 60);
    EXPECT_FALSE(meter->ProgressBarFull());
    // Exactly the requirement, 100 of 100, already counts as full.
    Points(100);
    meter->Init();
    meter->SetPoints();
    EXPECT_TRUE(meter->ProgressBarFull());
    // With the quest gone, Init must drop the earlier 100 of 100; a meter that kept its old values
    // would still report full.
    above.megaQuest.reset();
    meter->Init();
    meter->SetPoints();
    EXPECT_FALSE(meter->ProgressBarFull()) << "no quest, nothing to fill";
    Quest(R"({"id": 9, "points_item_id": 900})");
    meter->Init();
    EXPECT_EQ(meter->maximum(), 0) << "no milestones";
}

TEST_F(MegaQuestMilestoneTest, BadInput_NoMilestonesAndAnUnknownCardDoNotBreakThePanel) {
    panel->Populate(&Quest(R"({"id": 9, "points_item_id": 900})"));
    EXPECT_FALSE(Shown(panel->_regular.Container));
    EXPECT_FALSE(Shown(panel->_premium.Container));
    EXPECT_FALSE(panel->ClaimMarkerShown());
    // Card 99999 is not in the catalogue. The panel has to come through this with a log line,
    // which is searched for among the others because more may have been logged.
    panel->Populate(&Quest(R"({"id": 9, "points_item_id": 900, "milestone_progress": 1,
        "milestones": [{"number": 1, "points_req": 10, "card_id": 99999}]})"));
    const auto& lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.text.find("Tried to initialize a card with invalid ID: 99999") != std::string::npos;
    }));
    // A null quest is allowed and hides what the previous Populate showed.
    panel->Populate(nullptr);
    EXPECT_FALSE(Shown(panel->_regular.Container));
}

// --- The tier offer ---

TEST_F(MegaQuestMilestoneTest, TierPoints_MissingPointsAtTheLastMilestoneElseTheWholeRequirement) {
    struct Case {
        int progress;
        std::string text;
    };
    // At the last milestone the offer covers what is missing: 2000 - 1800 = 200. Before it, the
    // whole step counts, 1500 - 1000 = 500, even though the 1800 held already exceed 1500.
    for (const Case& c : {Case{3, "200 Points"}, Case{2, "500 Points"}}) {
        SCOPED_TRACE(c.progress);
        Points(1800);
        Quest(R"({"id": 7, "points_item_id": 900, "total_points_item": true, "milestone_progress": )" +
              std::to_string(c.progress) + R"(,
            "milestones": [{"number": 1, "points_req": 1000}, {"number": 2, "points_req": 1500},
                           {"number": 3, "points_req": 2000}],
            "mq_tier_purchase": {"tier_purchases_enabled": true, "tier_purchases_current_cost": 75}})");
        panel->_tierPurchase->Init();
        // Initialising again must leave the same text and cost as the first time.
        panel->_tierPurchase->Init();
        EXPECT_EQ(panel->_tierPurchase->_tierPointCountText->text(), c.text);
        EXPECT_EQ(panel->_tierPurchase->purchaseCost(), 75);
    }
}

TEST_F(MegaQuestMilestoneTest, TierPurchase_GemBoundaryCloseSendsNothingBuySendsOnceAndShowsTheRewardsTab) {
    Quest(QuestJson(2));
    MegaQuestTierPurchase& offer = *panel->_tierPurchase;
    // Populate is not called in this test, so the offer is switched on and initialised directly
    // from the stored quest.
    offer.gameObject().SetActive(true);
    offer.Init();

    Gems(119);
    offer._uiItem->onClick.Invoke({});
    StepFrames(10);
    EXPECT_EQ(Open<MegaQuestTierPurchaseConfirmPopup>(), nullptr) << "one gem short";
    EXPECT_NE(Open<MessagePopup>(), nullptr);
    // The message has to be gone before the next click, so that the confirmation can come in on
    // its own.
    Managers::Popup()->HideAllPopups(true);
    StepFrames(2);

    Gems(120);
    offer._uiItem->onClick.Invoke({});
    auto* confirm = Arrived<MegaQuestTierPurchaseConfirmPopup>();
    ASSERT_NE(confirm, nullptr) << "exactly the cost is enough";
    EXPECT_EQ(confirm->_buyButtonTexts.front()->text(), "120");
    // The message template's placeholder must have been replaced by a value.
    EXPECT_EQ(confirm->_message->text().find("{a}"), std::string::npos);
    confirm->Hide();
    EXPECT_TRUE(above.tierPurchases.empty()) << "closed without buying";
    // Waits until the hide has run its course; the next click then opens a new confirmation
    // instead of meeting the closing one.
    ASSERT_TRUE(StepUntil([this] { return !Managers::Popup()->popupIsOpen(); }));

    offer._uiItem->onClick.Invoke({});
    confirm = Arrived<MegaQuestTierPurchaseConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    // Buying already hides the popup, so the extra Hide must not send the purchase a second time.
    confirm->OnBuy();
    confirm->Hide();
    ASSERT_EQ(above.tierPurchases.size(), 1u) << "a second hide while hiding buys nothing more";
    // Quest id, milestone progress and cost, in that order.
    EXPECT_EQ(above.tierPurchases.front(), (std::array<int, 3>{7, 2, 120}));

    BuyMegaQuestTierResponse refused(Tree(R"({"result": false})"));
    // Calling the stored callback delivers the refusal. It closes what is open and leads to no
    // rewards tab.
    above.tierPurchaseReplies.front()(refused);
    ASSERT_TRUE(StepUntil([this] { return !Managers::Popup()->popupIsOpen(); })) << "only the loading closes";
    EXPECT_EQ(above.rewardsTabShown, 0);

    offer._uiItem->onClick.Invoke({});
    ASSERT_NE(Arrived<MegaQuestTierPurchaseConfirmPopup>(), nullptr);
    Open<MegaQuestTierPurchaseConfirmPopup>()->OnBuy();
    ASSERT_EQ(above.tierPurchaseReplies.size(), 2u);
    BuyMegaQuestTierResponse reply(Tree(R"({"result": true})"));
    reply.Rewards = Reward(R"({"gold": 50})");
    // The second purchase has its own callback at the back of the list; the front one was already
    // answered with the refusal. The tab is shown during the call, whereas the reward popup needs
    // frames to come in.
    above.tierPurchaseReplies.back()(reply);
    EXPECT_EQ(above.rewardsTabShown, 1);
    EXPECT_NE(Arrived<RewardPopup>(), nullptr);
}

}  // namespace
