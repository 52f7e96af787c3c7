// The tutorials as the server defines them: which step an offered event starts, completion and
// its markers, the tracking events, the scene hooks and the new player's starter pack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "platform/QorvaneAPI.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialManager.h"

namespace {

using VyxCore::Data::JSONObject;

// One call to the basic event sender, kept with its arguments so that a test can compare both
// after the tutorial has run.
struct SentEvent {
    std::string name;
    AnalyticsArgs args;
};

// Puts the player, mission and tutorial managers on one registry object and registers each in
// Managers, as the tutorial code looks them up there. Tests feed it JSON replies through Reply or
// Load, raise events with EventTriggered, and then read the outcome from Progress, Marker, the log
// and the recorded analytics calls.
class TutorialFlowTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // The scene builders are empty: a load here changes the active scene's name and fires the
        // load hooks, which is what the scene triggers depend on.
        engine::SceneManager::Register("HomeScreen", [](engine::Scene&) {});
        engine::SceneManager::Register("CombatScreen", [](engine::Scene&) {});
        auto& registry = engine::GameObject::Create("Managers");
        // Without this the first LoadScene would destroy the registry, and the raw pointers taken
        // below would dangle.
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        Managers::SetPlayer(player, player->Watch());
        missions = &registry.AddComponent<MissionManager>();
        Managers::SetMission(missions, missions->Watch());
        tutorials = &registry.AddComponent<TutorialManager>();
        Managers::SetTutorial(tutorials, tutorials->Watch());
        // The sender is static and the lambda captures this, so TearDown must clear it before the
        // fixture goes.
        TutorialManager::SetBasicEventSender([this](const std::string& name, const AnalyticsArgs& args) {
            sent.push_back({name, args});
        });
        TutorialManager::SetStarterPackSource([] { return std::vector<int>{1, 2}; });
        // With the setting at 1, ids that have no mission of their own, such as 777, count as
        // complete, and the tests could not load them as fresh tutorials.
        player->SetTutorialSetting(0);
        // As the running client reads replies: a mistyped member is logged and left at its default.
        JsonConverterSetup::RegisterCustomConverters();
    }

    // Undoes the static hooks and serializer settings first, so that nothing set up by one test
    // reaches the next, and leaves the engine's own clean-up to the base class at the end.
    void TearDown() override {
        TutorialManager::SetBasicEventSender({});
        TutorialManager::SetStarterPackSource({});
        JsonConverterSetup::RestoreSerializerDefaults();
        EngineTest::TearDown();
    }

    // Hands the parsed reply straight to the manager, so its state can be checked as soon as this
    // returns, with no frame stepped.
    static void Reply(IManager& manager, const std::string& json) {
        manager.OnAPIResponse(*JSONObject::FromText(json, false));
    }
    // Takes the bare value of tutorial_data, normally a map of entries built by Tutorial, but a
    // plain string works too for testing malformed data.
    void Load(const std::string& tutorialData) {
        Reply(*tutorials, R"({"tutorial_data":)" + tutorialData + "}");
    }
    // The load finishes over later frames, so this steps until the name changes. A failed ASSERT
    // leaves this helper only; the calling test would go on.
    void LoadScene(const char* name) {
        engine::SceneManager::LoadSceneAsync(name);
        ASSERT_TRUE(StepUntil([name] { return engine::SceneManager::activeSceneName() == name; }));
    }
    // Minus one means the manager holds no such tutorial, either removed or never loaded, while 0
    // means it is held and no step of it has started.
    int Progress(int id) const {
        const auto it = tutorials->Tutorials().find(id);
        return it == tutorials->Tutorials().end() ? -1 : it->second.Progress();
    }
    // Reads the completion marker from the preferences; 0 stands both for a missing marker and for
    // one stored as zero.
    static int Marker(int id) {
        return engine::PlayerPrefs::GetInt("TutorialComplete_" + std::to_string(id), 0);
    }

    // These point at components owned by the registry object and are valid from SetUp until the
    // engine is torn down.
    PlayerManager* player = nullptr;
    MissionManager* missions = nullptr;
    TutorialManager* tutorials = nullptr;
    std::vector<SentEvent> sent;
};

// A tutorial of one id whose steps wait for the given triggers ("" for none).
std::string Tutorial(int id, const std::vector<std::string>& triggers, const char* views = "0") {
    // The result is one map entry, key and value, without outer braces. The caller adds the braces
    // and joins several entries with commas, in whatever order it wants the server to list them.
    std::string steps;
    for (const std::string& trigger : triggers) {
        if (!steps.empty()) steps += ",";
        // An empty string leaves the trigger member out altogether, whereas "{}" writes a trigger
        // with no parts. Both should match anything, but they take different paths when read.
        steps += trigger.empty() ? R"({"message":{"text":"step"}})"
                                 : R"({"message":{"text":"step"},"trigger":)" + trigger + "}";
    }
    return "\"" + std::to_string(id) + R"(":{"id":)" + std::to_string(id) + R"(,"name":"T)" +
           std::to_string(id) + R"(","multiple_views":")" + views + R"(","step":[)" + steps + "]}";
}

// Loads a two-step tutorial for each row, so that a match shows the first step and leaves the
// tutorial active at progress 1, instead of completing it and removing it.
TEST_F(TutorialFlowTest, Trigger_AbsentPartsMatchAnythingPresentOnesExactly) {
    // Rows that name a scene are compared with the active scene, so HomeScreen has to be in place
    // before the first row.
    LoadScene("HomeScreen");
    struct Case {
        const char* name;
        std::string trigger;  // "" for a step without one
        const char* event;
        std::optional<std::string> value;
        bool matches;
    };
    // The parts are compared as exact text: value 7 does not match 07, and homescreen does not
    // match HomeScreen. A trigger with an empty value still demands a value, so an event that
    // carries none fails it.
    const std::vector<Case> cases = {
        {"no trigger, a tap", "", "tap", std::nullopt, true},
        {"empty trigger, a tap", "{}", "tap", std::nullopt, true},
        {"event equal", R"({"event":"questsOpened"})", "questsOpened", std::nullopt, true},
        {"event differs in case", R"({"event":"questsOpened"})", "QuestsOpened", std::nullopt, false},
        {"event absent, value equal", R"({"value":"7"})", "anything", "7", true},
        {"value equal", R"({"event":"missionStarted","value":"7"})", "missionStarted", "7", true},
        {"value differs", R"({"event":"missionStarted","value":"7"})", "missionStarted", "07", false},
        {"absent value never equals a present one", R"({"value":""})", "missionStarted", std::nullopt, false},
        {"value absent, event value given", R"({"event":"missionStarted"})", "missionStarted", "12", true},
        {"scene is the active one", R"({"scene":"HomeScreen","event":"sceneOpen"})", "sceneOpen", "x", true},
        {"scene in another case", R"({"scene":"homescreen"})", "sceneOpen", std::nullopt, false},
        {"scene not the active one", R"({"scene":"CombatScreen","event":"sceneOpen","value":"CombatScreen"})",
         "sceneOpen", "CombatScreen", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tutorial left active by the row before would be the sole listener for the next event;
        // passing 0 ends whichever one is showing.
        tutorials->Deactivate(0);
        // Loading again also puts the progress back to 0, so the rows do not depend on each other.
        Load("{" + Tutorial(700, {c.trigger, ""}) + "}");
        EXPECT_EQ(tutorials->EventTriggered(c.event, c.value), c.matches);
        EXPECT_EQ(tutorials->IsActive(), c.matches);
        EXPECT_EQ(Progress(700), c.matches ? 1 : 0);
    }
}

// Both 10 and 20 wait for "go". The entries are listed out of order in the JSON to show that the
// id decides, not the position in the reply.
TEST_F(TutorialFlowTest, Matching_AscendingIdsFirstWinsAndOnlyTheActiveTutorialHearsEvents) {
    // The spelling turorialComplete must match the event the manager raises letter for letter, or
    // tutorial 30 would not start. Its value is the id of the completed tutorial as text.
    Load("{" + Tutorial(20, {R"({"event":"go"})"}) + "," +
         Tutorial(10, {R"({"event":"go"})", R"({"event":"next"})"}) + "," +
         Tutorial(30, {R"({"event":"turorialComplete","value":"10"})", ""}) + "}");
    EXPECT_TRUE(tutorials->EventTriggered("go", std::nullopt));
    EXPECT_EQ(tutorials->ActiveTutorialID(), 10);
    EXPECT_EQ(Progress(10), 1);
    EXPECT_EQ(Progress(20), 0) << "one step per event";

    // While 10 shows, its own next step only: "go" reaches no other tutorial.
    EXPECT_FALSE(tutorials->EventTriggered("go", std::nullopt));
    EXPECT_EQ(Progress(20), 0);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 10);

    // The last step ends tutorial 10; its completion event starts 30 right away.
    EXPECT_TRUE(tutorials->EventTriggered("next", std::nullopt));
    EXPECT_EQ(Marker(10), 1) << "saved as the last step starts showing";
    // The completion runs as a routine over the following frames, so 10 is removed, and 30
    // started, after these steps and not inside EventTriggered.
    Step();
    Step();
    EXPECT_EQ(Progress(10), -1) << "removed";
    EXPECT_EQ(tutorials->ActiveTutorialID(), 30);
    EXPECT_EQ(Progress(30), 1);
    // This goes past the half second that the end of 10 takes. Its late deactivation names 10, so
    // it must not close the display that now belongs to 30.
    AdvanceSeconds(0.6);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 30) << "the end of 10 leaves 30 on screen";
    EXPECT_TRUE(log.Contains("Tutorial #10 Step 2/2"));
}

// Tutorial 40 carries a marker but has multiple views, so it stays in the map. The event reaches
// it first and is used up there, although nothing is shown.
TEST_F(TutorialFlowTest, Matching_ACompleteFirstStepConsumesTheEventAndShowsNothing) {
    engine::PlayerPrefs::SetInt("TutorialComplete_40", 1);
    Load("{" + Tutorial(40, {R"({"event":"again"})", ""}, "1") + "," +
         Tutorial(50, {R"({"event":"again"})"}) + "}");
    ASSERT_EQ(Progress(40), 0) << "a repeatable tutorial stays loaded when complete";
    // True means consumed, not shown; the next line checks that no display opened.
    EXPECT_TRUE(tutorials->EventTriggered("again", std::nullopt));
    EXPECT_FALSE(tutorials->IsActive());
    EXPECT_EQ(Progress(40), 0);
    EXPECT_EQ(Progress(50), 0) << "consumed before the later tutorial";
}

// Sets up three entries: 3 is complete with a single view and is left out, 5 is complete but
// repeatable and is kept, and 4 has no marker and is kept.
TEST_F(TutorialFlowTest, Loading_LeavesOutCompleteSingleViewTutorialsAndStartsOnlyWithTutorialData) {
    engine::PlayerPrefs::SetInt("TutorialComplete_3", 1);
    engine::PlayerPrefs::SetInt("TutorialComplete_5", 1);
    // A reply without tutorial_data must leave the status alone, since other managers' replies
    // look like this.
    Reply(*tutorials, R"({"user_data":{"name":"x"}})");
    EXPECT_EQ(tutorials->Status(), TManagerStatus::Uninitialized);
    tutorials->Startup();
    EXPECT_EQ(tutorials->Status(), TManagerStatus::Uninitialized) << "start-up alone does not start it";

    Load("{" + Tutorial(5, {""}, "1") + "," + Tutorial(3, {""}) + "," + Tutorial(4, {"", ""}) + "}");
    EXPECT_EQ(tutorials->Status(), TManagerStatus::Started);
    std::vector<int> ids;
    for (const auto& [id, state] : tutorials->Tutorials()) ids.push_back(id);
    // The JSON lists 5 before 4; the map hands them back in ascending order.
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
    EXPECT_TRUE(log.Contains("loading tutorial data..."));
    EXPECT_TRUE(log.Contains("tutorials loaded"));

    // A later reply rebuilds the map from the first step.
    EXPECT_TRUE(tutorials->EventTriggered("tap", std::nullopt));
    EXPECT_EQ(Progress(4), 1);
    // The display belongs to the manager and not to the map entry, so replacing the entry resets
    // the progress from 1 to 0 without closing what is on screen.
    Load("{" + Tutorial(4, {"", ""}) + "}");
    EXPECT_EQ(Progress(4), 0);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 4) << "the active id stays as it was";
}

// A bad member costs that member and not the whole reply: the manager still starts, and the entry
// keeps the parts that could be read.
TEST_F(TutorialFlowTest, Loading_BadEntriesTakeDefaultsAndAnEmptyStepListIsCompleteAtOnce) {
    // Entry 8 has a number as its name and text as its trigger, 9 has an empty step list, and 11
    // has text where its list belongs. With no steps, progress 0 is already the end, so 9 and 11
    // count as complete.
    Load(R"({"8":{"id":8,"name":3,"multiple_views":"0","step":[{"trigger":"soon","message":{"text":7}}]},)"
         R"("9":{"id":9,"name":"Empty","step":[]},"11":{"id":11,"name":"Odd","step":"none"}})");
    EXPECT_EQ(tutorials->Status(), TManagerStatus::Started);
    ASSERT_EQ(Progress(8), 0);
    EXPECT_FALSE(tutorials->Tutorials().at(8).Data.Name.has_value());
    EXPECT_TRUE(tutorials->Tutorials().at(9).Complete());
    EXPECT_TRUE(tutorials->Tutorials().at(11).Complete());
    EXPECT_TRUE(log.Contains("Error reading member 'name'"));
    // The mistyped trigger is dropped: the step waits for anything.
    EXPECT_TRUE(tutorials->EventTriggered("tap", std::nullopt));
    EXPECT_EQ(tutorials->ActiveTutorialID(), 8);

    // Data of the wrong type leaves an empty map in place of the earlier tutorials, so the tap
    // that started 8 before now finds no listener.
    Load(R"("not a map")");
    EXPECT_TRUE(tutorials->Tutorials().empty());
    EXPECT_FALSE(tutorials->EventTriggered("tap", std::nullopt));
}

TEST_F(TutorialFlowTest, CurrentStep_OfACompleteOrNegativeTutorialIsNoneAndReported) {
    Load("{" + Tutorial(12, {""}) + "}");
    // This is a copy, so the progress set below does not touch the manager's own entry. The marker
    // lives in the preferences and is stored all the same.
    TutorialState state = tutorials->Tutorials().at(12);
    state.SetProgress(-1);
    EXPECT_EQ(state.CurrentStep(), nullptr);
    EXPECT_TRUE(log.Contains("TutorialState Progress negative for tutorial=T12"));
    // The tutorial has one step, so progress 1 is one past the last index and means complete.
    state.SetProgress(1);
    EXPECT_EQ(state.CurrentStep(), nullptr);
    EXPECT_TRUE(log.Contains("TutorialState currentStep retrieved for complete tutorial=T12"));
    EXPECT_EQ(Marker(12), 1);
    EXPECT_TRUE(log.Contains("setPlayerPrefs not sent: no transport")) << "the marker goes to the server";
}

// Runs each id twice, first with the condition unmet and then met, with no marker stored, so the
// answer has to come from the missions or the setting.
TEST_F(TutorialFlowTest, Inference_MissionsForTheKnownIdsAndTheSettingForEveryOther) {
    struct Case {
        int tutorialID;
        int mission;  // 0: decided by the tutorial setting
    };
    for (const Case& c : {Case{2, 1}, Case{3, 2}, Case{10001, 2}, Case{20001, 3}, Case{30001, 4},
                          Case{40001, 5}, Case{50001, 6}, Case{60001, 0}, Case{777, 0}}) {
        SCOPED_TRACE(c.tutorialID);
        for (const bool done : {false, true}) {
            const int mission = c.mission ? c.mission : 1;
            // In the unmet pass a different mission is completed, to show that not just any
            // mission will do. For tutorial 2 that is mission 2, for the other mission rows
            // mission 1. Rows decided by the setting report mission 1 in both passes, so only the
            // setting changes.
            const int other = c.mission == 1 ? 2 : 1;
            // The check relies on each reply replacing the earlier completions: mission 2 was
            // reported for tutorial 2, yet it must read as open again when tutorial 3 starts.
            Reply(*missions, R"({"mission_completions":{")" + std::to_string(done ? mission : other) +
                                 R"(":{"mission_id":)" + std::to_string(done ? mission : other) +
                                 R"(,"complete":1}}})");
            // For the mission rows the setting stays 0 even in the met pass, so it cannot be what
            // completes them.
            player->SetTutorialSetting(c.mission == 0 && done ? 1 : 0);
            EXPECT_EQ(tutorials->IsTutorialComplete(c.tutorialID), done);
        }
    }
    // The setting stays at 1 through both checks, so the stored leader alone turns the answer for
    // tutorial 1.
    DeckManager::SetStartingCommander(0);
    player->SetTutorialSetting(1);
    EXPECT_FALSE(tutorials->IsTutorialComplete(1)) << "the intro needs a stored leader";
    DeckManager::SetStartingCommander(1005);
    EXPECT_TRUE(tutorials->IsTutorialComplete(1));
}

TEST_F(TutorialFlowTest, AutoComplete_WithoutAnActiveTutorialSavesRemovesAndRaisesTheEvent) {
    Load("{" + Tutorial(60, {R"({"event":"x"})"}) + "," +
         Tutorial(61, {R"({"event":"turorialComplete","value":"60"})"}) + "}");
    // No frame is stepped before the checks: saving the marker, removing 60 and starting 61 by the
    // completion event take place within this call.
    tutorials->AutoCompleteTutorial(60);
    EXPECT_EQ(Marker(60), 1);
    EXPECT_EQ(Progress(60), -1);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 61);
    EXPECT_TRUE(log.Contains("Tutorial Event: turorialComplete 60"));

    tutorials->AutoCompleteTutorial(60);  // complete now: nothing
    EXPECT_EQ(log.CountContaining("Tutorial Event: turorialComplete 60"), 1u);
}

TEST_F(TutorialFlowTest, AutoComplete_WhileAnotherIsActiveAlsoSavesTheMarker) {
    // Tutorial 70 needs its second step, which waits for "next"; with a single step the tap would
    // complete it and no other tutorial would be active when 71 ends.
    Load("{" + Tutorial(70, {"", R"({"event":"next"})"}) + "," + Tutorial(71, {R"({"event":"y"})"}) + "}");
    ASSERT_TRUE(tutorials->EventTriggered("tap", std::nullopt));
    ASSERT_EQ(tutorials->ActiveTutorialID(), 70);
    tutorials->AutoCompleteTutorial(71);
    EXPECT_EQ(Progress(71), -1);
    EXPECT_EQ(Marker(71), 1) << "else it is loaded again with the next data";
    EXPECT_TRUE(log.Contains("Tutorial Event: turorialComplete 71"));
    AdvanceSeconds(0.6);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 70) << "ending 71 leaves the shown tutorial alone";
    // Loading 71 again is the real test of the marker: without it the entry would come back with
    // progress 0.
    Load("{" + Tutorial(71, {R"({"event":"y"})"}) + "}");
    EXPECT_EQ(Progress(71), -1);
}

TEST_F(TutorialFlowTest, CompleteTutorial_ForAnUnknownIdStillRaisesTheCompletionEvent) {
    Load("{" + Tutorial(80, {R"({"event":"turorialComplete","value":"999"})", ""}) + "}");
    // The routine runs up to its first wait inside StartCoroutine, so the log line and the started
    // tutorial can be checked without stepping a frame.
    tutorials->StartCoroutine(tutorials->CompleteTutorial(999));
    EXPECT_TRUE(log.Contains("Attempting to complete tutorial not in tutorial list=999"));
    EXPECT_EQ(tutorials->ActiveTutorialID(), 80);
}

TEST_F(TutorialFlowTest, ActivateTutorial_OnlyAHeldOneWhileNoneIsActive) {
    // The event "never" is not raised in this test, so a started step shows that ActivateTutorial
    // does not wait for the trigger.
    Load("{" + Tutorial(90, {R"({"event":"never"})", ""}) + "," + Tutorial(91, {R"({"event":"never"})"}) +
         "}");
    tutorials->ActivateTutorial(92);
    EXPECT_FALSE(tutorials->IsActive());
    tutorials->ActivateTutorial(90);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 90);
    EXPECT_EQ(Progress(90), 1);
    EXPECT_TRUE(tutorials->IsVisible());
    ASSERT_NE(tutorials->ActiveTutorial(), nullptr);
    EXPECT_EQ(tutorials->ActiveTutorial()->ID, 90);
    // Progress 1 makes Steps[1] the active step, the one whose trigger comes next and not the one
    // on screen. The addresses are compared, so the manager must return its own element and not a
    // copy.
    EXPECT_EQ(tutorials->ActiveTutorialStep(), &tutorials->Tutorials().at(90).Data.Steps[1]);
    tutorials->ActivateTutorial(91);
    EXPECT_EQ(tutorials->ActiveTutorialID(), 90);
    EXPECT_EQ(Progress(91), 0);
}

TEST_F(TutorialFlowTest, WaitWhileActive_EndsAtOnceOrTheFrameAfterTheDisplayEnds) {
    // With no display open the routine finishes inside StartCoroutine and costs its caller no
    // frame.
    auto idle = tutorials->StartCoroutine(tutorials->WaitWhileActive());
    EXPECT_FALSE(idle.IsRunning());
    // Opens the display without a loaded tutorial; the wait depends on the active id and not on
    // the map.
    tutorials->Activate(5);
    auto waiting = tutorials->StartCoroutine(tutorials->WaitWhileActive());
    StepFrames(3);
    EXPECT_TRUE(waiting.IsRunning());
    tutorials->Deactivate(0);
    Step();
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(TutorialFlowTest, Tracking_SendsTheStepEndsEventAndTheFinalStepsAttributionEvent) {
    platform::QorvaneAPI::SetCurrent(std::make_unique<platform::LocalQorvaneAPI>(), 0);
    // The cast holds because the line above installed this very type. The API slot owns the
    // object, so this pointer must not outlive it.
    auto* sdk = static_cast<platform::LocalQorvaneAPI*>(platform::QorvaneAPI::Current());
    // The first step lacks a description and the second lacks a tracking step, so of the four
    // steps two are reported.
    Load(R"({"15":{"id":15,"name":"Intro","step":[)"
         R"({"trackingStep":"1","trackingDescription":""},)"
         R"({"trackingStep":"","trackingDescription":"skipped"},)"
         R"({"trackingStep":"3","trackingDescription":"welcome"},)"
         R"({"trackingStep":"4","trackingDescription":"done","trackingFinal":true}]}})");
    // The calls follow each other without a frame between them, so the events counted below were
    // sent while the step was starting.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tutorials->EventTriggered("tap", std::nullopt));
    ASSERT_EQ(sent.size(), 2u) << "an empty tracking step or description sends nothing";
    EXPECT_EQ(sent[0].name, "tutorial_step_ends");
    EXPECT_EQ(sent[0].args, (AnalyticsArgs{{"tutorial_type", std::string("Intro")},
                                           {"is_final", false},
                                           {"description", std::string("welcome")},
                                           {"step_number", std::string("3")}}));
    EXPECT_EQ(sent[0].args.Keys(),
              (std::vector<std::string>{"tutorial_type", "is_final", "description", "step_number"}));
    EXPECT_EQ(std::get<bool>(sent[1].args.at("is_final")), true);
    // The first reported step is not final, so the one attribution event belongs to the step
    // marked trackingFinal.
    ASSERT_EQ(sdk->Events().size(), 1u);
    EXPECT_EQ(sdk->Events()[0].name, std::string("adjust.") + TutorialManager::kFinalStepEventToken);
    EXPECT_TRUE(sdk->Events()[0].parameters.empty());
}

TEST_F(TutorialFlowTest, FormattedMessage_PlayerNameLeaderNameAndItsShow) {
    Reply(*player, R"({"user_data":{"user_id":5,"name":"Ada"}})");
    EXPECT_EQ(tutorials->FormattedMessage("{PlayerName}/{LeaderName}/{LeaderIP}"), "Ada/Orrin/Brindlewood");
    // A placeholder that appears twice is replaced both times, and the text around it is kept.
    EXPECT_EQ(tutorials->FormattedMessage("{LeaderName}{LeaderName} hi"), "OrrinOrrin hi");
}

TEST_F(TutorialFlowTest, Tags_TheLastCardIsTheOnlyOneTagged) {
    auto& first = engine::GameObject::Create("First");
    auto& second = engine::GameObject::Create("Second");
    tutorials->SetLastCard(first);
    // Tagging a new last card takes the tag back from the previous one, which returns to Untagged;
    // otherwise a search by tag could find an old card.
    tutorials->SetLastCard(second);
    EXPECT_TRUE(first.CompareTag("Untagged"));
    EXPECT_TRUE(second.CompareTag(TutorialTags::LAST_CARD));
    tutorials->SetHighlightable(first);
    EXPECT_TRUE(first.CompareTag("Highlight"));
}

TEST_F(TutorialFlowTest, SceneHooks_ReadyOffersSceneOpenAndALoadEndsTheDisplay) {
    // The first step names its scene in the value, while the second takes a sceneOpen from
    // whichever scene comes next.
    Load("{" + Tutorial(100, {R"({"event":"sceneOpen","value":"HomeScreen"})", R"({"event":"sceneOpen"})"}) +
         "}");
    LoadScene("HomeScreen");
    Messenger::Broadcast("SCENE_READY");
    EXPECT_FALSE(tutorials->IsActive()) << "no hooks before start-up";
    tutorials->Startup();
    Messenger::Broadcast("SCENE_READY");
    EXPECT_EQ(tutorials->ActiveTutorialID(), 100);
    // Loading a scene closes the display but keeps the progress, so the next SCENE_READY starts
    // the second step in CombatScreen.
    LoadScene("CombatScreen");
    EXPECT_FALSE(tutorials->IsActive());
    EXPECT_EQ(Progress(100), 1) << "progress kept for the next scene";
    Messenger::Broadcast("SCENE_READY");
    EXPECT_TRUE(log.Contains("Tutorial Event: sceneOpen CombatScreen"));
    EXPECT_EQ(tutorials->ActiveTutorialID(), 100);
    tutorials->Shutdown();
    EXPECT_EQ(tutorials->Status(), TManagerStatus::Shutdown);
}

// Once the first step of tutorial 1 is showing, the next event sends the starter pack request
// instead of starting step two, and is reported as not consumed.
TEST_F(TutorialFlowTest, AutoSelection_TheNextEventOfTheIntroSendsOneStarterPackRequest) {
    Reply(*player, R"({"config_data":{"auto_select_character_enabled":9}})");
    Load("{" + Tutorial(1, {"", "", ""}) + "}");
    EXPECT_TRUE(tutorials->EventTriggered("tap", std::nullopt)) << "the first step shows as usual";
    EXPECT_FALSE(tutorials->EventTriggered("tap", std::nullopt));
    EXPECT_TRUE(log.Contains("Tutorial starter pack auto-selected: 3"));
    EXPECT_FALSE(tutorials->EventTriggered("tap", std::nullopt));
    // There is no transport here, so each attempt to send leaves one such log line; counting them
    // counts the requests.
    EXPECT_EQ(log.CountContaining("selectStarterPack not sent"), 1u) << "no second request while one is out";
    EXPECT_EQ(Progress(1), 1) << "the later steps never show";
}

}  // namespace
