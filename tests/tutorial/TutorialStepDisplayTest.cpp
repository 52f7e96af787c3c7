// The step display: the overlay and its mask, the highlights and arrows a step lifts above it, the
// message, the actions the manager performs itself, and routines of older or ended steps.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/TutorialStepData.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "tutorial/DragHintView.h"
#include "tutorial/NameInputView.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"
#include "tutorial/TutorialViewTemplates.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

using VyxCore::Data::JSONObject;

// Stands in for the mission manager: records the missions asked for and answers when told.
class RecordingMissions : public IHomeMissions {
  public:
    bool TutorialMissionsActive() const override { return true; }
    int CurrentTutorialMissionID() const override { return 1; }
    // Keeps the callback instead of calling it, so the test can look at the state while the reply
    // is pending and then choose the result itself. A second start replaces the first callback.
    void StartMission(int missionID, std::function<void(bool, const std::string&)> done) override {
        started.push_back(missionID);
        reply = std::move(done);
    }
    void ShowAdventurePopup() override {}
    bool HasPreviousLimitedAdventures() const override { return false; }
    std::string LimitedAdventureTrackID() const override { return {}; }
    std::string LimitedAdventureTrackName() const override { return {}; }

    std::vector<int> started;
    std::function<void(bool, const std::string&)> reply;
};

// Stands in for a feature's intro popup: counts its Init and remembers the parent it was shown under.
class RecordingIntro : public Popup {
  public:
    using Popup::Init;
    // Runs the base Init first, so the popup is set up as usual, and then counts the call; the
    // tests expect exactly one for each popup shown.
    RecordingIntro& Init() override {
        Popup::Init();
        ++inits;
        return *this;
    }
    int inits = 0;
};

// Runs the real managers and views on one registry object, with recorders in place of the missions
// and crash keys. A test loads tutorial 10 from step bodies, raises the events "s0", "s1" and so
// on, steps frames, and inspects the overlay container, its mask, the message and the highlight
// views.
class TutorialStepDisplayTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        engine::SceneManager::Register("HomeScreen", [](engine::Scene&) {});
        engine::SceneManager::Register("OtherScreen", [](engine::Scene&) {});
        // Must come before the scene load at the end of SetUp, or the managers, held here by
        // reference, would be destroyed with the old scene.
        engine::DontDestroyOnLoad(&registry);
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        Managers::SetPlayer(&player, player.Watch());
        Managers::SetTutorial(&tutorials, tutorials.Watch());
        popups.Startup();
        audio.Startup();
        // Started for its scene hooks: they close the display when a scene loads, which the
        // scene-load test needs.
        tutorials.Startup();
        // The views are built from templates by name, so both registrations have to precede the
        // first step that shows something.
        MessagePopup::RegisterTemplate();
        TutorialViewTemplates::Register();
        IHomeMissions::SetCurrent(&missions, owner.Watch());
        // With 1, tutorial 10 would count as complete from the start.
        player.SetTutorialSetting(0);
        // Records each crash key as key=value in call order, so a test can compare the text and
        // count the calls.
        TutorialManager::SetCrashKeySetter(
            [this](const std::string& key, const std::string& value) { crashKeys.push_back(key + "=" + value); });
        Messenger::AddListener<>("TUTORIAL_ACTIVATED", owner.Watch(), [this] { ++activated; });
        Messenger::AddListener<>("TUTORIAL_DEACTIVATED", owner.Watch(), [this] { ++deactivated; });
        JsonConverterSetup::RegisterCustomConverters();
        // Triggers and highlights work on the active scene, so the tests begin once it is
        // HomeScreen. No tutorial is active yet, so this load leaves the deactivation count at 0.
        engine::SceneManager::LoadSceneAsync("HomeScreen");
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == "HomeScreen"; }));
    }

    void TearDown() override {
        IHomeMissions::SetCurrent(nullptr, {});
        TutorialManager::SetCrashKeySetter({});
        JsonConverterSetup::RestoreSerializerDefaults();
        EngineTest::TearDown();
    }

    // One tutorial (id 10) of the given steps; each without a trigger of its own waits for "s<index>".
    void Load(const std::vector<std::string>& steps, const char* views = "0") {
        std::string list;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (!list.empty()) list += ",";
            const std::string& body = steps[i];
            // The default trigger carries the step's index: the body at index 1 waits for "s1". An
            // empty body becomes a step with this trigger and nothing else.
            const std::string trigger = R"("trigger":{"event":"s)" + std::to_string(i) + "\"}";
            // A plain text search decides whether the body brings its own trigger, so the quoted
            // word must not appear in a body for another purpose.
            if (body.find("\"trigger\"") != std::string::npos) list += "{" + body + "}";
            else list += "{" + trigger + (body.empty() ? "" : "," + body) + "}";
        }
        const std::string json = R"({"tutorial_data":{"10":{"id":10,"name":"T10","multiple_views":")" +
                                 std::string(views) + R"(","step":[)" + list + "]}}}";
        tutorials.OnAPIResponse(*JSONObject::FromText(json, false));
    }
    // Minus one means that tutorial 10 is not held, because it was not loaded or has been
    // completed and removed.
    int Progress() const {
        const auto it = tutorials.Tutorials().find(10);
        return it == tutorials.Tutorials().end() ? -1 : it->second.Progress();
    }
    // An object of the screen a step may highlight.
    engine::GameObject& Highlightable(const char* name, engine::Vector3 at) {
        // The object belongs to the active scene and goes with it. Names may repeat, which the
        // test with the twins uses.
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetLocalPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
        // Steps find their targets by this tag together with the name.
        object.SetTag("Highlight");
        return object;
    }
    // Keeps the order in which the manager holds its views, so the tests also see which highlight
    // came first.
    std::vector<std::string> HighlightedNames() const {
        std::vector<std::string> names;
        for (TutorialHighlightView* view : tutorials.HighlightViews()) names.push_back(view->TargetName);
        return names;
    }
    // False covers three cases: no view for the name, a view without an arrow, and a hidden arrow.
    // A test that cares which one it is has to check HighlightedNames as well.
    bool ArrowShown(const std::string& name) const {
        for (TutorialHighlightView* view : tutorials.HighlightViews())
            if (view->TargetName == name) return view->Arrow && view->Arrow->activeSelf();
        return false;
    }
    // Minus one tells a missing mask from one that has faded to 0.
    float MaskAlpha() const { return tutorials.Mask() ? tutorials.Mask()->color().a : -1.0f; }
    // Invokes the button's handler directly, without a touch passing through the collider, so the
    // collider has to be checked separately. False means that there was no button to tap, not that
    // the tap was ignored.
    bool TapMask() {
        engine::GameObject* container = tutorials.Container();
        engine::Button* tap = container ? container->GetComponent<engine::Button>() : nullptr;
        if (!tap) return false;
        tap->onClick.Invoke(engine::Vector2{});
        return true;
    }
    static std::size_t DragHints() { return engine::GameObject::FindObjectsOfType<DragHintView>(true).size(); }

    // Members are initialised in the order they are declared, so the registry has to stand before
    // the managers that are added to it.
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PopupManager& popups = registry.AddComponent<PopupManager>();
    ScreenManager& screens = registry.AddComponent<ScreenManager>();
    AudioManager& audio = registry.AddComponent<AudioManager>();
    PlayerManager& player = registry.AddComponent<PlayerManager>();
    TutorialManager& tutorials = registry.AddComponent<TutorialManager>();
    RecordingMissions missions;
    engine::Lifetime owner;
    std::vector<std::string> crashKeys;
    int activated = 0, deactivated = 0;
};

// Follows a step in two parts: the progress, the container, the activation event and the crash key
// come within EventTriggered, while the fades and the message begin a frame later.
TEST_F(TutorialStepDisplayTest, ShowStep_ProgressAtOnceThenFadeAndMessageOnTheNextFrame) {
    Load({R"("message":{"text":"Hello"})", R"("message":{"text":"Again"})", ""});
    ASSERT_TRUE(tutorials.EventTriggered("s0"));
    EXPECT_EQ(Progress(), 1) << "progress counts before the step shows";
    ASSERT_NE(tutorials.Container(), nullptr);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(crashKeys, std::vector<std::string>{"active_tutorial_id=10"});
    ASSERT_NE(tutorials.MessageView(), nullptr);
    EXPECT_FALSE(tutorials.MessageView()->IsVisible) << "nothing shown before the next frame";

    Step();
    EXPECT_TRUE(tutorials.MessageView()->IsVisible);
    EXPECT_FALSE(tutorials.ContainerIsActive()) << "the mask fades in first";
    // Longer than the 0.25 s fade, so the mask has reached its full alpha and the container takes
    // taps.
    AdvanceSeconds(0.3);
    EXPECT_NEAR(MaskAlpha(), TutorialManager::kMaskAlpha, 1e-4);
    EXPECT_TRUE(tutorials.ContainerIsActive());

    // The next step: one container, the old message hides before the new one shows.
    ASSERT_TRUE(tutorials.EventTriggered("s1"));
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(activated, 1) << "once per container";
    EXPECT_EQ(crashKeys.size(), 2u);
    Step();
    // A new step begins by fading the mask out, and meanwhile the container is inactive and its
    // collider is off.
    EXPECT_FALSE(tutorials.ContainerIsActive()) << "the fade-out of the step's start";
    EXPECT_EQ(tutorials.Container()->GetComponent<engine::BoxCollider>()->enabled(), false);
    EXPECT_TRUE(log.Contains("Tutorial #10 Step 2/3"));
    // Waits for the state and not for a fixed time, since the old message has to hide before the
    // new one shows and the mask returns.
    ASSERT_TRUE(StepUntil([&] { return tutorials.MessageView()->IsVisible && tutorials.ContainerIsActive(); }));
    EXPECT_TRUE(tutorials.Container()->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(TutorialStepDisplayTest, Mask_TapsDuringTheFadeInRaiseNothingAndAHiddenFadeInIsTappableAtOnce) {
    // The step after the first waits for "s1"; "tap" is what the mask raises.
    Load({R"("message":{"text":"Tap me","delay":0.5})", R"("trigger":{"event":"tap"})", ""});
    tutorials.EventTriggered("s0");
    Step();
    struct Moment {
        double after;
        bool active;
    };
    // The delay of 0.5 s and the 0.25 s fade: taps count from 0.75 s on.
    for (const Moment m : {Moment{0.2, false}, Moment{0.4, false}, Moment{0.2, true}}) {
        // The times add up from row to row: 0.2 s, then 0.6 s, then 0.8 s. The first two lie
        // before the 0.75 s mark and the third lies behind it.
        SCOPED_TRACE(m.after);
        AdvanceSeconds(m.after);
        EXPECT_EQ(tutorials.ContainerIsActive(), m.active);
        // Leaves before tapping, so that the one tap that counts is made after the loop.
        if (m.active) break;
        ASSERT_TRUE(TapMask());
        EXPECT_EQ(Progress(), 1) << "a tap during the fade-in raises nothing";
    }
    ASSERT_TRUE(TapMask());
    EXPECT_EQ(Progress(), 2);

    // Hidden: tappable at once, the delay not waited, the colour frozen where the fade-out left it.
    Step();
    // Part of the way through the 0.25 s fade-out, so the alpha lies between 0 and full and a
    // frozen colour can be told from a finished fade.
    AdvanceSeconds(0.1);
    const float midway = MaskAlpha();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, TutorialManager::kMaskAlpha);
    // Passing false asks for the hidden form: the container becomes tappable at once in spite of
    // the 5 s delay.
    tutorials.ContainerFadeIn(5.0, false);
    EXPECT_TRUE(tutorials.ContainerIsActive());
    EXPECT_TRUE(tutorials.Container()->GetComponent<engine::BoxCollider>()->enabled());
    // Had the earlier fade-out or a new fade-in kept running, the alpha would have moved within
    // this second.
    AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(MaskAlpha(), midway);

    tutorials.DisableContainer();
    EXPECT_FALSE(tutorials.ContainerShown());
    tutorials.EnabledContainer();
    EXPECT_TRUE(tutorials.ContainerShown());
}

// The first step puts up both highlights and one arrow, and the second takes down what its
// unhighlight member names. The empty third step keeps the tutorial from completing on "s1", which
// would remove the rest as well.
TEST_F(TutorialStepDisplayTest, Unhighlight_AllANamedTargetOrNoneAndArrowsAlwaysHidden) {
    Highlightable("Alpha", {-2, 0, 0});
    Highlightable("Beta", {2, 0, 0});
    struct Case {
        const char* name;
        std::string unhighlight;  // the "unhighlight" member, or ""
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"all", R"("unhighlight":"all")", {}},
        {"a named target", R"("unhighlight":"Alpha")", {"Beta"}},
        {"a name nothing has", R"("unhighlight":"Gamma")", {"Alpha", "Beta"}},
        {"none", "", {"Alpha", "Beta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the overlay of the previous row, and the frame after it lets its views go before
        // the same names are highlighted again.
        tutorials.Deactivate(0);
        Step();
        Load({R"("highlight":[{"name":"Alpha"},{"name":"Beta"}],"arrow":[{"id":"Alpha","position":"top"}])",
              c.unhighlight, ""});
        tutorials.EventTriggered("s0");
        StepFrames(2);
        ASSERT_EQ(HighlightedNames(), (std::vector<std::string>{"Alpha", "Beta"}));
        EXPECT_TRUE(ArrowShown("Alpha"));
        tutorials.EventTriggered("s1");
        Step();
        EXPECT_EQ(HighlightedNames(), c.kept);
        // The arrow goes even in the rows that keep the highlight on Alpha: arrows belong to one
        // step, highlights last until they are taken down.
        EXPECT_FALSE(ArrowShown("Alpha"));
    }
}

// Mixes entries that work with ones that cannot: two objects share the name Twin, Missing has no
// object, and the arrow names something that is not highlighted. The message and the action must
// come through regardless.
TEST_F(TutorialStepDisplayTest, Highlights_DelayedOnePerNameAndBadEntriesLoggedWhileTheStepGoesOn) {
    Highlightable("Alpha", {-2, 0, 0});
    Highlightable("Twin", {0, 0, 0});
    Highlightable("Twin", {1, 0, 0});
    Load({R"("highlight":[{"name":"Alpha","delay":0.5},{"name":"Twin"},{"name":"Missing"}],)"
          R"("arrow":[{"id":"Nobody"}],"message":{"text":"Still here"},"action":{"name":"danceAJig"})",
          ""});
    std::vector<std::string> actions;
    Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", owner.Watch(), [&](Quobbly::Data::TutorialAction a) { actions.push_back(a.Name()); });
    tutorials.EventTriggered("s0");
    StepFrames(2);
    EXPECT_EQ(HighlightedNames(), std::vector<std::string>{"Twin"}) << "one view per name; Alpha waits";
    EXPECT_TRUE(log.Contains("can not find an object with the name Missing to be highlighted"));
    EXPECT_TRUE(log.Contains("Tutorial arrow without a highlight: Nobody"));
    EXPECT_TRUE(tutorials.MessageView()->IsVisible);
    EXPECT_EQ(actions, std::vector<std::string>{"danceAJig"}) << "an unknown action is broadcast";
    // Past Alpha's delay of 0.5 s. Its view is added when the delay ends, which puts it behind
    // Twin although the step lists it first.
    AdvanceSeconds(0.6);
    EXPECT_EQ(HighlightedNames(), (std::vector<std::string>{"Twin", "Alpha"}));
}

// The drag hint connects two highlighted objects, so it must not appear before the step's slowest
// highlight or arrow is due.
TEST_F(TutorialStepDisplayTest, DragHint_WaitsForTheLongestDelayOrNoneWithoutHighlights) {
    Highlightable("Card", {-3, 0, 0});
    Highlightable("Slot", {3, 0, 0});
    const std::string hint = R"("action":{"name":"showDragHint","dragObject":"Card","destinationObject":"Slot"})";
    // The delays are 0.25 s, none and 1 s, so the hint is due after 1 s. It is still absent at
    // about 0.9 s and present at about 1.1 s.
    Load({R"("highlight":[{"name":"Card","delay":0.25},{"name":"Slot"}],"arrow":[{"id":"Slot","delay":1.0}],)" +
              hint,
          hint, ""});
    tutorials.EventTriggered("s0");
    Step();
    AdvanceSeconds(0.9);
    EXPECT_EQ(DragHints(), 0u) << "the arrow's delay of 1 s is the longest";
    AdvanceSeconds(0.2);
    EXPECT_EQ(DragHints(), 1u);

    // Without highlights or arrows of its own the step performs it without a wait, on the kept views.
    tutorials.EventTriggered("s1");
    Step();
    // The hint of the first step is still there, so the new one makes two.
    EXPECT_EQ(DragHints(), 2u);
}

// Each step runs its own routine, and a routine may still be waiting when newer steps have
// started. Only the newest may end the tutorial, or the completion event would be raised twice.
TEST_F(TutorialStepDisplayTest, Routines_AnOlderStepNeverCompletesTheTutorial) {
    // Step 1 waits for step 0's message to hide; meanwhile the last step starts and completes.
    Load({R"("message":{"text":"One"})", R"("message":{"text":"Two"})", ""}, "1");
    tutorials.EventTriggered("s0");
    // Gives the first message time to show, so that the second step really has something to wait
    // for.
    AdvanceSeconds(0.5);
    tutorials.EventTriggered("s1");
    Step();
    tutorials.EventTriggered("s2");
    AdvanceSeconds(0.45);
    EXPECT_EQ(log.CountContaining("Tutorial Event: turorialComplete 10"), 1u);
    ASSERT_TRUE(StepUntil([&] { return !tutorials.IsActive(); }));
    // Leaves time for the second step's routine to wake up, and then checks that it raised
    // nothing.
    AdvanceSeconds(1.0);
    EXPECT_EQ(log.CountContaining("Tutorial Event: turorialComplete 10"), 1u) << "only the newest step completes";
    EXPECT_EQ(deactivated, 1);
}

TEST_F(TutorialStepDisplayTest, Routines_ASceneLoadEndsTheOverlayItsViewsAndTheWaitingRoutines) {
    // A scene load in the middle of a step: the overlay, its views and the waiting routines go.
    Highlightable("Card", {-3, 0, 0});
    Highlightable("Slot", {3, 0, 0});
    // Card's delay of 1 s keeps both its highlight and the drag hint pending when the scene
    // changes two frames later.
    Load({R"("highlight":[{"name":"Card","delay":1.0},{"name":"Slot"}],"message":{"text":"Drag"},)"
          R"("action":{"name":"showDragHint","dragObject":"Card","destinationObject":"Slot"})",
          R"("message":{"text":"Next"})"});
    tutorials.EventTriggered("s0");
    StepFrames(2);
    ASSERT_EQ(HighlightedNames(), std::vector<std::string>{"Slot"});
    engine::SceneManager::LoadSceneAsync("OtherScreen");
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == "OtherScreen"; }));
    EXPECT_EQ(tutorials.Container(), nullptr);
    EXPECT_EQ(deactivated, 1);
    // Longer than the pending delay, so a routine that had survived the load would have acted by
    // now.
    AdvanceSeconds(1.5);
    EXPECT_EQ(DragHints(), 0u);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<TutorialHighlightView>(true).empty());
    // Card went with its scene, so a surviving routine would have logged that it could not find
    // it. No such line means that the routine was stopped and did not merely fail.
    EXPECT_FALSE(log.Contains("can not find an object with the name Card")) << "the delayed highlight ended quietly";
    EXPECT_EQ(tutorials.Container(), nullptr) << "no waiting routine brings the overlay back";
    EXPECT_EQ(Progress(), 1) << "the tutorial goes on with its next trigger";
    // The progress outlived the overlay, so the next trigger starts the second step and builds a
    // new container.
    tutorials.EventTriggered("s1");
    EXPECT_NE(tutorials.Container(), nullptr);
}

// An empty name and the name "Player" both count as not yet chosen. For any other name the manager
// raises "nameEntered" itself, so the step waiting for it starts and the progress goes from 1 to
// 2.
TEST_F(TutorialStepDisplayTest, EnterName_ANamedPlayerGoesOnAtOnceOthersGetTheNameEntry) {
    struct Case {
        const char* name;
        bool entryShown;
    } cases[] = {{"Wrenna", false}, {"Player", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the overlay of the row before, so that a name entry left from it is not counted for
        // this one.
        tutorials.Deactivate(0);
        StepFrames(2);
        player.OnAPIResponse(
            *JSONObject::FromText(R"({"user_data":{"user_id":5,"name":")" + std::string(c.name) + "\"}}", false));
        ASSERT_EQ(player.PlayerName(), c.name);
        Load({R"("action":{"name":"enterName"})", R"("trigger":{"event":"nameEntered"},"message":{"text":"Hi"})",
              ""});
        tutorials.EventTriggered("s0");
        Step();
        const bool entryShown = !engine::GameObject::FindObjectsOfType<NameInputView>(true).empty();
        EXPECT_EQ(entryShown, c.entryShown);
        EXPECT_EQ(Progress(), c.entryShown ? 1 : 2) << "a named player's \"nameEntered\" starts the next step";
    }
}

// Covers the start of a mission up to its reply. While the reply is pending touches are off; the
// reply then leads to the combat screen, or gives the touches back and closes the display with the
// server's message.
TEST_F(TutorialStepDisplayTest, StartMission_NavigatesOnSuccessAndRefusedEndsTheDisplayWithTheMessage) {
    struct Case {
        const char* name;
        std::string entry;
        std::vector<int> started;
        // Without a value no mission may be requested at all. That holds for a missing id and for
        // "5b", which has to be a number as a whole and not just begin with one.
        std::optional<bool> result;  // the reply, when one is asked for
    };
    const std::vector<Case> cases = {
        {"accepted", R"("missionId":"5")", {5}, true},
        {"refused", R"("missionId":"5")", {5}, false},
        {"no mission id", "", {}, std::nullopt},
        {"not a number", R"("missionId":"5b")", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorials.Deactivate(0);
        // Rows share the managers, so an open popup, blocked touches and the recorded calls have
        // to be cleared before the next row.
        popups.HideAllPopups(true);
        StepFrames(30);
        screens.TouchEnabled(true);
        missions.started.clear();
        // Emptied so that the later check on the reply proves a request by this row and not by the
        // one before.
        missions.reply = {};
        Load({R"("action":{"name":"startMission")" + (c.entry.empty() ? "" : "," + c.entry) + "}", ""});
        tutorials.EventTriggered("s0");
        Step();
        EXPECT_EQ(missions.started, c.started);
        if (!c.result) {
            EXPECT_TRUE(screens.TouchEnabled()) << "nothing performed";
            continue;
        }
        // A second tap during the request could start something else, so touches stay off until
        // the reply comes.
        EXPECT_FALSE(screens.TouchEnabled());
        ASSERT_TRUE(missions.reply);
        missions.reply(*c.result, "Mission locked");
        if (*c.result) {
            // Names the screen that is to come; the change itself is not waited for here.
            EXPECT_EQ(screens.NextScreen(), TScreen::Combat);
            EXPECT_TRUE(tutorials.IsActive());
            continue;
        }
        EXPECT_TRUE(screens.TouchEnabled());
        EXPECT_FALSE(tutorials.IsActive());
        EXPECT_EQ(tutorials.Container(), nullptr);
        EXPECT_EQ(Progress(), 1) << "the step stays consumed";
        StepFrames(2);
        bool shown = false;
        // The refusal appears in an ordinary message popup, so the test looks for its text among
        // the popups in the scene.
        for (MessagePopup* popup : engine::GameObject::FindObjectsOfType<MessagePopup>())
            shown = shown || (popup->Message && popup->Message->text() == "Mission locked");
        EXPECT_TRUE(shown);
    }
}

TEST_F(TutorialStepDisplayTest, IntroActions_ThePopupShowsUnderTheOverlayOverTheFadedInMask) {
    // Registers a recorder under the two real template names, so the manager builds it as it would
    // build the actual intro.
    for (const char* name : {TutorialManager::kSiegeIntroTemplate, TutorialManager::kHeroSquadIntroTemplate})
        engine::Templates::Register(name, [](engine::GameObject& root) { root.AddComponent<RecordingIntro>(); });
    std::vector<std::string> broadcast;
    Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", owner.Watch(),
        [&broadcast](const Quobbly::Data::TutorialAction& action) { broadcast.push_back(action.Name()); });
    for (const char* action : {"showSiegeIntro", "showHeroSquadIntro"}) {
        SCOPED_TRACE(action);
        tutorials.Deactivate(0);
        StepFrames(2);
        Load({R"("action":{"name":")" + std::string(action) + "\"}", ""});
        tutorials.EventTriggered("s0");
        Step();
        ASSERT_NE(tutorials.Container(), nullptr);
        // The search starts at the overlay's container, so finding the popup also proves under
        // which parent it was shown.
        const auto intros = tutorials.Container()->GetComponentsInChildren<RecordingIntro>(true);
        ASSERT_EQ(intros.size(), 1u) << "one intro, under the overlay";
        RecordingIntro& intro = *intros.front();
        EXPECT_EQ(intro.inits, 1);
        EXPECT_FALSE(tutorials.ContainerIsActive()) << "the mask fades in";
        // Unlike during the fade-out at a step's start, the collider is already on while the mask
        // fades in behind the popup.
        EXPECT_TRUE(tutorials.Container()->GetComponent<engine::BoxCollider>()->enabled());
        AdvanceSeconds(0.3);
        EXPECT_NEAR(MaskAlpha(), TutorialManager::kMaskAlpha, 1e-4);
        EXPECT_TRUE(tutorials.ContainerIsActive());
        // A handle turns false once its object is destroyed, so the popup can still be asked about
        // after the overlay has gone; the reference could not be used for that.
        engine::Handle<RecordingIntro> shown(&intro);
        EXPECT_TRUE(StepUntil([&shown] { return shown && shown->State == Popup::TState::Visible; }));
        tutorials.Deactivate(0);
        Step();
        EXPECT_FALSE(shown) << "it goes with the overlay";
    }
    EXPECT_TRUE(broadcast.empty()) << "performed here, not broadcast";
}

// Completion happens in stages: the event is raised while the overlay still exists, the mask then
// fades out, and half a second after the event the overlay is removed.
TEST_F(TutorialStepDisplayTest, CompleteTutorial_TheMaskFadesOutBeforeTheOverlayGoes) {
    Load({R"("message":{"text":"One"})", R"("message":{"text":"Last"})"});
    tutorials.EventTriggered("s0");
    AdvanceSeconds(0.5);
    ASSERT_NEAR(MaskAlpha(), TutorialManager::kMaskAlpha, 1e-4);
    tutorials.EventTriggered("s1");
    // The last step fades its mask in again, then its completion fades it out.
    ASSERT_TRUE(StepUntil([this] { return log.Contains("Tutorial Event: turorialComplete 10"); }));
    EXPECT_NE(tutorials.Container(), nullptr);
    EXPECT_FALSE(tutorials.ContainerIsActive());
    // With the collider off the player can already use the screen below while the mask is still
    // fading.
    EXPECT_FALSE(tutorials.Container()->GetComponent<engine::BoxCollider>()->enabled()) << "touches pass through";
    // Between the 0.25 s fade and the 0.5 s wait: the mask is clear, but the container is still
    // there. The next 0.3 s bring the total to 0.6 s and pass the end of the wait.
    AdvanceSeconds(0.3);
    ASSERT_NE(tutorials.Container(), nullptr) << "the overlay waits out its half second";
    EXPECT_NEAR(MaskAlpha(), 0.0f, 1e-4);
    AdvanceSeconds(0.3);
    EXPECT_EQ(tutorials.Container(), nullptr);
    EXPECT_EQ(deactivated, 1);
}

}  // namespace
