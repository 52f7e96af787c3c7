// The quest manager's rules outside a running client: the order of the quests, the mega quest
// list and its switch, the markers, the time left and the quest dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "campaign/AchievementManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/ServiceAchievementData.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Drives a quest manager with JSON replies and checks how it sorts, marks, times and presents
// quests. Configuration goes to the player manager and quest lists to the quest manager, and some
// answers depend on both. What has been seen or shown is written to the preferences, so tests read
// these directly and one even swaps in a second manager over the same preferences. The dialog test
// calls WithPopups first, then uses ShownDialog to step the engine until a popup is up.
class QuestRulesTest : public testsupport::EngineTest {
  protected:
    // The registry carries the managers that the tests register, including those added later by
    // WithPopups and the clock test, so it is marked to persist before any of them is used.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::DontDestroyOnLoad(&registry);
        Managers::SetPlayer(&player, player.Watch());
    }
    // Takes the base manager type so that the player and the quest manager can be fed through the
    // same call.
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // Lists every row in display order, so a repeated id appears as often as it is held.
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (const auto& quest : quests.Achievements()) ids.push_back(quest->ID);
        return ids;
    }
    // The popup layer, for the dialogs.
    void WithPopups() {
        popups = &registry.AddComponent<PopupManager>();
        ScreenManager& screens = registry.AddComponent<ScreenManager>();
        AudioManager& audio = registry.AddComponent<AudioManager>();
        // All three managers are registered before either Startup call below, so the order here
        // matters if startup looks one of them up.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        popups->Startup();
        audio.Startup();
        CharacterSpeechPopup::RegisterTemplate();
    }
    // Needs WithPopups to have run, since popups is null until then. Gives null when stepping ends
    // without a visible speech popup, so callers assert on the result before using it.
    CharacterSpeechPopup* ShownDialog() {
        CharacterSpeechPopup* shown = nullptr;
        StepUntil([&] {
            // Cleared on every poll, so a popup found in an earlier step is not returned after it
            // has left the list. If several are visible, the last in the list wins.
            shown = nullptr;
            for (Popup* popup : popups->visiblePopups())
                if (auto* speech = dynamic_cast<CharacterSpeechPopup*>(popup);
                    speech && speech->State == Popup::TState::Visible)
                    shown = speech;
            return shown != nullptr;
        });
        return shown;
    }

    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PlayerManager& player = registry.AddComponent<PlayerManager>();
    AchievementManager& quests = registry.AddComponent<AchievementManager>();
    PopupManager* popups = nullptr;
};

// The key is a plain sum, not a comparison by order and then id, and rows with equal keys must
// keep the sequence they were sent in.
TEST_F(QuestRulesTest, Order_ByIdPlusOrderTimesTenThousandStableWithEveryRowKept) {
    struct Case {
        const char* name;
        const char* list;
        std::vector<int> order;
    };
    // Keys in the comments: ID + Order x 10000.
    const Case cases[] = {
        // 10005 and 9999.
        {"an order of 1 comes after every order 0 below id 10000",
         R"([{"id":5,"order":1},{"id":9999,"order":0}])",
         {9999, 5}},
        // 10005, 10005, 20000 and 10003: from id 10000 on, order 0 mixes with order 1.
        {"ids of 10000 and more meet the next order",
         R"([{"id":5,"order":1},{"id":10005,"order":0},{"id":20000,"order":0},{"id":3,"order":1}])",
         {3, 5, 10005, 20000}},
        // 10005 twice: the server's order.
        {"equal keys keep the server's order", R"([{"id":10005,"order":0},{"id":5,"order":1}])", {10005, 5}},
        // 20040, 41 and 2.
        {"an absent order is 0", R"([{"id":40,"order":2},{"id":41},{"id":2,"order":0}])", {2, 41, 40}},
        // 7, 3, 7 and 10003.
        {"a repeated id keeps every row",
         R"([{"id":7,"name":"first"},{"id":3},{"id":7,"name":"second"},{"id":3,"order":1}])",
         {3, 7, 7, 3}},
    };
    // One manager serves all rows, so each list has to replace the one before it completely;
    // leftovers would show in both the order and the count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Send(quests, std::string(R"({"user_achievements":)") + c.list + "}");
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(quests.GetAllAchievements().size(), c.order.size());
    }
    // A repeated id is looked up as the first of its rows in display order.
    EXPECT_EQ(quests.GetAchievement(7)->Name, "first");
    // The list of the last row is still held. It has id 3 twice, with keys 3 and 10003, and the
    // lookup must find the one with order 0.
    EXPECT_EQ(quests.GetAchievement(3)->Order, 0);
    EXPECT_EQ(quests.GetAchievement(99), nullptr);
    EXPECT_FALSE(quests.IsAchievementActive(99));
}

// The counter traces the rule: 0 before a list has arrived, 1 with the first list, 3 after two
// replies that do not mention mega quests, and 4 when an empty list arrives.
TEST_F(QuestRulesTest, MegaQuests_KeptByAReplyWithoutThemAndAnnouncedAfterEveryReply) {
    int updates = 0;
    engine::Lifetime owner;
    quests.OnMegaQuestsUpdated.AddListener(owner, [&updates] { ++updates; });
    Send(quests, R"({"result":true})");
    EXPECT_EQ(updates, 0) << "no list received yet";
    Send(quests, R"({"user_mega_quest":[{"id":7,"points_item_id":200010},{"id":8}]})");
    EXPECT_EQ(updates, 1);
    Send(quests, R"({"user_achievements":[]})");
    Send(quests, R"({"result":true})");
    EXPECT_EQ(updates, 3) << "every reply once a list is held";
    ASSERT_NE(quests.MegaQuest(), nullptr);
    EXPECT_EQ(quests.MegaQuest()->Id, 7);
    // An empty list differs from an absent key: it removes the held mega quest, where the two
    // replies above kept it. The event is still raised, so listeners learn of the removal.
    Send(quests, R"({"user_mega_quest":[]})");
    EXPECT_EQ(quests.MegaQuest(), nullptr);
    EXPECT_EQ(updates, 4);
    EXPECT_FALSE(quests.ShowMegaQuest());

    // The count has no value until a reply carries it, which keeps not yet known apart from 0.
    // Later replies without the key leave it at 4.
    EXPECT_FALSE(quests.RemainingGameplayQuestCount().has_value());
    Send(quests, R"({"current_gameplay_quests":4})");
    EXPECT_EQ(quests.RemainingGameplayQuestCount(), 4);
    Send(quests, R"({"result":true})");
    EXPECT_EQ(quests.RemainingGameplayQuestCount(), 4);
}

// Both conditions are needed: a held mega quest and the switch set to true. A configuration
// without the switch counts as off, and the switch alone shows nothing.
TEST_F(QuestRulesTest, ShowMegaQuest_OnlyUnderTheConfigurationSwitch) {
    // Milestone 1 needs no points: claimable as soon as it is the current one.
    const std::string megaQuest =
        R"({"user_mega_quest":[{"id":7,"points_item_id":200010,"milestone_progress":1,)"
        R"("milestones":[{"number":1,"points_req":0}]}]})";
    struct Case {
        const char* config;
        bool megaQuestHeld;
        bool shown;
    };
    const Case cases[] = {
        {R"({"mega_quest_enabled":true})", true, true},
        {R"({"mega_quest_enabled":false})", true, false},
        {R"({})", true, false},
        {R"({"mega_quest_enabled":true})", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config) + (c.megaQuestHeld ? " held" : " none"));
        Send(player, std::string(R"({"config_data":)") + c.config + "}");
        // The row without a mega quest has to send an empty list, because leaving the key out
        // would keep the one from the row before.
        Send(quests, c.megaQuestHeld ? megaQuest : R"({"user_mega_quest":[]})");
        EXPECT_EQ(quests.ShowMegaQuest(), c.shown);
        EXPECT_EQ(quests.MegaQuestMilestoneClaimable(), c.shown);
        // The first row stores 7 under this key. Deleting it each time makes a 0 below prove that
        // this row marked nothing.
        engine::PlayerPrefs::DeleteKey("last_mega_quest");
        quests.MarkSeenMegaQuest();
        EXPECT_EQ(engine::PlayerPrefs::GetInt("last_mega_quest", 0), c.shown ? 7 : 0)
            << "marked seen only while shown";
    }
}

// With no stored checkpoint the previous progress is the current one, so quest 1201 at 3 of 5
// reads as 3 and not as 0.
TEST_F(QuestRulesTest, Markers_AbsentReadAsUnseenNewNoCheckpointAndNoDialog) {
    Send(quests, R"({"user_achievements":[{"id":1201,"progress":3,"max_progress":5},)"
                 R"({"id":1202,"progress":1,"max_progress":1}]})");
    EXPECT_TRUE(quests.IsUnseenAchievement(1201));
    EXPECT_TRUE(quests.IsNewAchievement(1201));
    EXPECT_EQ(quests.GetPreviousProgressForAchievement(1201), 3);
    EXPECT_FALSE(quests.HasDisplayedDialog(1201, "start"));
    EXPECT_TRUE(quests.IsUnseenMegaQuest(7));
    // The last seen mega quest reads as 0 when nothing is stored, and id 0 equals that, so it
    // counts as seen while 7 does not.
    EXPECT_FALSE(quests.IsUnseenMegaQuest(0)) << "absent reads as 0";
    EXPECT_EQ(quests.UnseenAchievementCount(), 2);

    int updates = 0;
    engine::Lifetime owner;
    // Marking a quest seen and marking one old each send this message once, which gives the 2
    // expected below.
    Messenger::AddListener<>("ACHIEVEMENTS_UPDATED", owner.Watch(), [&updates] { ++updates; });
    quests.MarkSeenAchievements({quests.GetAchievement(1201)});
    EXPECT_FALSE(quests.IsUnseenAchievement(1201));
    EXPECT_EQ(quests.UnseenAchievementCount(), 1);
    quests.MarkOldAchievement(1202);
    EXPECT_FALSE(quests.IsNewAchievement(1202));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("old_ach_1202", 0), 1);
    EXPECT_EQ(updates, 2);
    quests.MarkAchievementCompleted(1201);
    EXPECT_TRUE(quests.IsUnseenAchievement(1201)) << "a claimed quest is unseen again";
    // The fallback of -1 tells a stored 0 from a missing key: completing the quest writes 0 rather
    // than deleting the marker.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ach_1201", -1), 0);
    quests.MarkOldAchievement(55);
    EXPECT_FALSE(quests.IsNewAchievement(55)) << "written by id, held or not";
    EXPECT_EQ(quests.GetNextAchievementID(), 1201);
}

// Against the clock set below, quest 1 has 1767312001 - 1767225601 = 86400 seconds left. Quest 2
// ended 601 seconds earlier and is held at 0 instead of going negative.
TEST_F(QuestRulesTest, TimeLeft_ToTheEndOnTheGameClockNeverBelowZero) {
    TimeManager& clock = registry.AddComponent<TimeManager>();
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    clock.updateTime(1767225601);
    Send(quests, R"({"user_achievements":[{"id":1,"end_time":1767312001},{"id":2,"end_time":1767225000},{"id":3}]})");
    struct Case {
        int quest;
        int left;
    };
    // Quest 3 has no end time and 99 is not held; both also read as 0, so 0 alone does not mean
    // that a quest has expired.
    for (const Case c : {Case{1, 86400}, Case{2, 0}, Case{3, 0}, Case{99, 0}}) {
        SCOPED_TRACE(c.quest);
        EXPECT_EQ(quests.GetAchievementTimeLeft(c.quest), c.left);
    }
    EXPECT_TRUE(quests.GetAchievement(1)->IsLimited);
    EXPECT_FALSE(quests.GetAchievement(3)->IsLimited);
}

// A dialog is found by quest and trigger, shown line by line, and remembered in the preferences so
// that it does not come back in a later run.
TEST_F(QuestRulesTest, Dialogs_OncePerQuestAndTriggerAcrossRuns) {
    WithPopups();
    Send(quests, R"({"user_achievements":[{"id":1201,"name":"Win battles","speech":[)"
                 R"({"trigger":{"id":"start"},"line":[{"text":"One"},{"text":"Two"}]},)"
                 R"({"trigger":{"id":"end"},"display_quest":1,"line":[{"text":"Done"}]}]},)"
                 R"({"id":1202,"speech":[]},{"id":1203}]})");
    struct Refused {
        int quest;
        const char* trigger;
    };
    // Four ways to have no dialog: a trigger the quest lacks, an empty speech list, no speech at
    // all, and an unknown quest. Each must be refused without an error.
    for (const Refused r : {Refused{1201, "middle"}, Refused{1202, "start"}, Refused{1203, "start"},
                            Refused{99, "start"}}) {
        SCOPED_TRACE(std::to_string(r.quest) + " " + r.trigger);
        EXPECT_FALSE(quests.HasDialog(r.quest, r.trigger));
        EXPECT_FALSE(quests.DisplayDialog(r.quest, r.trigger));
    }
    EXPECT_TRUE(quests.HasDialog(1201, "start"));

    int actions = 0;
    ASSERT_TRUE(quests.DisplayDialog(1201, "start", [&actions] { ++actions; }));
    CharacterSpeechPopup* start = ShownDialog();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->ShownText(), "One");
    EXPECT_EQ(start->Quest(), nullptr) << "no display_quest";
    EXPECT_TRUE(quests.HasDisplayedDialog(1201, "start")) << "marked once shown";
    // Refused even though the first popup is still open, so the mark does not wait for the player
    // to finish reading.
    EXPECT_FALSE(quests.DisplayDialog(1201, "start")) << "once per quest and trigger";
    // Continue is called once the line has stopped animating, here and for the second line below.
    ASSERT_TRUE(StepUntil([&] { return !start->Animating(); }));
    start->Continue();
    EXPECT_EQ(start->ShownText(), "Two");
    ASSERT_TRUE(StepUntil([&] { return !start->Animating(); }));
    // Showing the last line is not the end of the dialog: the action must wait until that line is
    // continued as well.
    EXPECT_EQ(actions, 0);
    start->Continue();
    // The action may come some steps after the last Continue, so the engine is stepped until it
    // has run.
    ASSERT_TRUE(StepUntil([&] { return actions == 1; }));

    // Another run of the application: a new manager on the same preferences.
    engine::GameObject& again = engine::GameObject::Create("Again");
    AchievementManager& next = again.AddComponent<AchievementManager>();
    // The quests themselves are not kept in the preferences, so the new manager has to receive its
    // list again before it can show anything.
    Send(next, R"({"user_achievements":[{"id":1201,"name":"Win battles","speech":[)"
               R"({"trigger":{"id":"start"},"line":[{"text":"One"}]},)"
               R"({"trigger":{"id":"end"},"display_quest":1,"line":[{"text":"Done"}]}]}]})");
    EXPECT_FALSE(next.DisplayDialog(1201, "start"));
    // The end dialog has not been shown yet, so the mark left by start must not block it: marks
    // are kept per trigger.
    ASSERT_TRUE(next.DisplayDialog(1201, "end"));
    CharacterSpeechPopup* end = ShownDialog();
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->Quest(), nullptr) << "display_quest shows the quest";
    EXPECT_EQ(end->QuestName->text(), "Win battles");
    // The key joins quest id and trigger, which keeps the marks of the two dialogs of quest 1201
    // apart.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("questDialog.1201.end", 0), 1);
}

}  // namespace
