// The battle's buttons on the board scene's controller: the speed cycle with its button, the
// tutorial-mission gate, the autopilot at the play pause, the skip, the surrender's confirmation,
// the popups that hand the loop back, the leader popup, the tutorial's verbs and the end of the
// rarity tutorials.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/BoardBadges.h"
#include "battle/CombatNeighbours.h"
#include "battle/ControlsNeighbours.h"
#include "cardviews/LeaderInfoPopup.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/UiToggle.h"
#include "records/ServiceEventData.h"
#include "records/TutorialStepData.h"
#include "ui/CallToActionPopup.h"
#include "ui/HomePopups.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using boardtest::BoardLoopTest;
using boardtest::RecordingBoardView;
using nlohmann::json;
using ::testing::ElementsAre;

class Missions : public ICombatMissions {
  public:
    int LastMissionID() const override { return 0; }
    std::shared_ptr<const Quobbly::Data::Campaign> UnlockedMissionCampaign(int) const override {
        return nullptr;
    }
    bool TutorialMissionsActive() const override { return tutorialMissions; }
    bool IsTutorialMission(int) const override { return false; }
    bool tutorialMissions = false;
};

// One object answers for both tutorial interfaces, so SetUp registers it twice. It keeps what the
// controller completes and offers, and a test can fill complete beforehand.
class Tutorials : public IBattleTutorials, public ICombatTutorial {
  public:
    bool IsTutorialComplete(int id) const override { return complete.contains(id); }
    // The id goes into both containers: the vector keeps order and repeats for the assertions,
    // while the set makes later IsTutorialComplete calls see the tutorial as done.
    void AutoCompleteTutorial(int id) override {
        autoCompleted.push_back(id);
        complete.insert(id);
    }
    void SetHighlightable(engine::GameObject&) override {}
    bool IsActive() const override { return false; }
    // Returning false reports the event as not taken. Just the name is kept, so a test can check
    // that an event was offered but not with which argument.
    bool EventTriggered(std::string_view name, std::optional<std::string>) override {
        offered.emplace_back(name);
        return false;
    }
    std::set<int> complete;
    std::vector<int> autoCompleted;
    std::vector<std::string> offered;
};

// The event is null, meaning no squad event runs, until a test fills the field.
class SquadEvents : public IHeroSquadEvents {
  public:
    std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const override { return event; }
    std::shared_ptr<ServiceEventData> event;
};

// Holds what the loader was given. The level starts at -1 so that a popup the loader never filled
// can't pass for one with a real level.
class TestSquadPopup : public Popup {
  public:
    std::string opponent;
    int level = -1;
};

// Whether a tap would reach the button now: the board's way of disabling a button or a toggle.
bool Takes(const engine::Button* button) {
    // A missing button reads as one that takes no tap, instead of crashing the test.
    return button && button->CanReceiveTap();
}

// Extends the loop fixture with popup and screen managers, the service doubles above and a scene
// whose portraits and leader popup can be used. The Start helpers bring a battle to one of two
// states: waiting for the player, or held in the middle of an action.
class BoardControls : public BoardLoopTest {
  protected:
    void SetUp() override {
        // The base goes first, because managersObject, used on the next lines, belongs to it.
        BoardLoopTest::SetUp();
        popups = &managersObject->AddComponent<PopupManager>();
        screens = &managersObject->AddComponent<ScreenManager>();
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        popups->Startup();
        // The templates have to be known before a battle starts: the scene builder below
        // instantiates the leader popup from its template.
        LeaderInfoPopup::RegisterTemplate();
        OptionsPopup::RegisterTemplate();
        ICombatMissions::SetCurrent(&missions, owner.Watch());
        IBattleTutorials::SetCurrent(&tutorials, owner.Watch());
        ICombatTutorial::SetCurrent(&tutorials, owner.Watch());
        IHeroSquadEvents::SetCurrent(&squadEvents, owner.Watch());
        engine::Templates::Register("Prefabs/Popups/TestSquadPopup",
                                    [](engine::GameObject& root) { root.AddComponent<TestSquadPopup>(); });
        // The first string is ignored; name and level are stored for the assertions. The cast
        // makes the lambda return the base Popup pointer rather than the test type.
        BattlePopups::SetHeroSquadPopupLoader([](const std::string&, const std::string& name, int level) {
            TestSquadPopup* popup = Managers::Popup()->Load<TestSquadPopup>("Prefabs/Popups/TestSquadPopup");
            popup->opponent = name;
            popup->level = level;
            return static_cast<Popup*>(popup);
        });
        // The scene's controls as the combat screen has them: touchable portraits and the
        // leader popup.
        engine::SceneManager::Register(kScene, [](engine::Scene&) {
            engine::GameObject& board = engine::GameObject::Create(BoardSceneController::kBoardObject);
            auto& view = board.AddComponent<RecordingBoardView>();
            BoardView::Build(view);
            // The tests reach a portrait's button through GetComponent and click it, so both
            // portraits need one here.
            view.PlayerPortrait->AddComponent<engine::Button>();
            view.OpponentPortrait->AddComponent<engine::Button>();
            auto& controller =
                engine::GameObject::Create("BoardSceneController").AddComponent<BoardSceneController>();
            // The popup is handed to the controller as part of building the scene, so each
            // battle's controller begins with its own leader popup.
            engine::GameObject* leader = engine::Templates::Instantiate(LeaderInfoPopup::kTemplate);
            controller.LeaderInfoPopup = leader->GetComponent<LeaderInfoPopup>();
        });
    }
    void TearDown() override {
        // The loader and the stored challenge levels live outside the fixture object. Without this
        // reset they would carry over into whichever test runs next in the same process.
        BattlePopups::SetHeroSquadPopupLoader({});
        for (int id : {900, 901, 902}) engine::PlayerPrefs::DeleteKey("ChallengeLevel_" + std::to_string(id));
        BoardLoopTest::TearDown();
    }

    // Sends the player a user record as the server would. The merge is by top-level key: {"level",
    // 1} replaces the default 5, and a flags object is sent exactly as given. Nothing is
    // remembered between calls, so a later call without a level sends 5 again.
    void Settings(const json& user) {
        json data = {{"user_id", 100001}, {"level", 5}};
        data.update(user);
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json{{"user_data", data}}.dump(), false));
    }
    // A battle that waits for the player's play on turn 1.
    void StartAtThePlay(json record = Record({{"0", json::object()}, {"1", {{"draws", {1, 2, 3}}}}})) {
        // Names card 3, one of the three drawn by default, as the suggested play. The autopilot
        // test expects exactly this card, so the two must change together.
        record["auto_play"] = {3};
        StartBattle(record);
        ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }, 3000));
    }
    // A battle whose playback the test holds on turn 2's first action.
    void StartInThePlayback() {
        // Turn 1 already contains the player's play, so the loop runs on to turn 2 without waiting
        // for input. There card 101 is played and acts, which gives the Action phase something to
        // hold.
        json record =
            Record({{"0", json::object()},
                    {"1", {{"draws", {1, 2, 3}}, {"plays", {{{"card_uid", 1}, {"field_order", 0}}}}}},
                    {"2",
                     {{"plays", {{{"card_uid", 101}, {"field_order", 0}}}},
                      {"actions", {{{"card_uid", 101}, {"skill_id", "0"}, {"targets", {-1}}}}}}},
                    {"3", json::object()}});
        StartBattle(record);
        // 100000 frames is far beyond the 3000 steps allowed below and the 30-frame waits in the
        // tests, so the action can't end by itself. It is set after StartBattle, on the view of
        // the battle just started.
        View().actionFrames = [](const ServiceCombatActionData&) { return 100000; };
        ASSERT_TRUE(StepUntil(
            [this] {
                // Turn and phase alone could match before the view has begun the action; the view
                // being busy shows that it is under way.
                return Controller()->_currentTurn == 2 &&
                       Controller()->_currentPhase == BoardSceneController::TCombatPhase::Action &&
                       !View().isReady();
            },
            3000));
        // As after the player's play: the hand is off, and the skip button on.
        View().SetHandEnabled(false);
    }
    // Tests compare this list's size with one taken just before a press, so messages from earlier
    // steps don't disturb the result.
    std::vector<MessagePopup*> Messages() const {
        return engine::GameObject::FindObjectsOfType<MessagePopup>();
    }
    // Reads the button's released state; the pressed state has its own label, which the speed test
    // checks separately.
    std::string SpeedLabel() { return View().SpeedButtonUpIcon->text(); }
    bool SpeedEnabled() { return Takes(View().SpeedButton.get()); }

    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    Missions missions;
    Tutorials tutorials;
    SquadEvents squadEvents;
    // Declared last and therefore destroyed first, so the registrations watching it lapse before
    // the doubles they point to are gone.
    engine::Lifetime owner;
};

// The rows share one battle and differ in the stored speed and the skip flag. The second half
// presses the real button instead of calling the handler.
TEST_F(BoardControls, SpeedButton_CyclesFromEachStoredSpeedShowsItAtOnceAndWaitsForTheSettingUpdate) {
    struct Case {
        int stored;
        bool skipping;
        int next;
        bool enabledAtOnce;
    };
    // The cycle is 1, 2, 4 and back to 1; a stored 3 lies outside it and also leads to 1. While
    // skipping, the next speed is 1 whatever is stored. The last row goes from 1 to 1, so there is
    // no update to wait for and the button stays on.
    for (const Case& c : {Case{1, false, 2, false}, Case{2, false, 4, false}, Case{4, false, 1, false},
                          Case{3, false, 1, false}, Case{2, true, 1, false}, Case{1, true, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.skipping ? " skipping" : ""));
        Settings({{"flags", {{"speed", c.stored}}}});
        // There is no controller before the first row. Later rows reuse the battle, so their
        // settings arrive while it is running.
        if (!Controller()) StartAtThePlay();
        player->SkipCombatActions = c.skipping;
        // Switches the button on first, so that a disabled button afterwards is the work of this
        // one toggle.
        View().DisableSpeedButton(false);
        Controller()->toggleBattleSpeed();
        EXPECT_EQ(player->HeldCombatSpeed(), c.next);
        EXPECT_EQ(SpeedLabel(), "x" + std::to_string(c.next));
        EXPECT_EQ(View().SpeedButtonDownIcon->text(), "x" + std::to_string(c.next));
        EXPECT_EQ(SpeedEnabled(), c.enabledAtOnce) << "no flag goes out for the stored speed";
        // The update message ends the wait and gives the button back. In the row where it was
        // never disabled, the message must change nothing.
        Messenger::Broadcast("PLAYER_SETTING_UPDATED");
        EXPECT_TRUE(SpeedEnabled());
        // The flag belongs to the player, not to the row; left on, it would change the presses
        // counted below.
        player->SkipCombatActions = false;
    }
    // Presses from 1: 2, 4, 1, 2.
    Settings({{"flags", {{"speed", 1}}}});
    std::vector<int> speeds;
    for (int i = 0; i < 4; ++i) {
        // Each press locks the button until the setting is confirmed, so the message has to follow
        // before the next press.
        View().SpeedButton->Click();
        speeds.push_back(player->HeldCombatSpeed());
        Messenger::Broadcast("PLAYER_SETTING_UPDATED");
    }
    EXPECT_THAT(speeds, ElementsAre(2, 4, 1, 2));
}

// The gate needs both conditions: tutorial missions active and a level below 2. At the end the
// missions are still active and the level alone opens the controls.
TEST_F(BoardControls, TutorialMissionGate_RefusesEachControlWithTheNoticeAndTurnsTogglesBackOff) {
    missions.tutorialMissions = true;
    Settings({{"level", 1}, {"flags", {{"speed", 1}}}});
    StartInThePlayback();
    RecordingBoardView& view = View();
    BoardSceneController& controller = *Controller();
    // Shows that the button was on beforehand; otherwise the check after each refusal could not
    // tell whether the refusal had left it alone.
    ASSERT_TRUE(Takes(view.SkipButton.get()));
    // The board hides these controls under the same condition; the handlers refuse as well.
    const auto press = std::map<std::string, std::function<void()>>{
        {"speed", [&] { controller.toggleBattleSpeed(); }},
        {"skip", [&] { controller.skipTurn(); }},
        {"autopilot", [&] { view.AutoPlayButton->SetIsOn(true); }},
        {"turbo", [&] { view.TurboBattleButton->SetIsOn(true); }}};
    // The map runs in key order, autopilot, skip, speed, turbo, whatever the order above. Each
    // refusal must therefore leave the state as it found it for the next control.
    for (const auto& [control, click] : press) {
        SCOPED_TRACE(control);
        // Closes the previous control's notice and gives it time to go before the count is taken.
        popups->HideAllPopups(true);
        StepFrames(30);
        const std::size_t before = Messages().size();
        click();
        // Exactly one more. SetIsOn(true) has already flipped the toggle when the handler refuses,
        // and turning it back off must not bring up a second notice.
        EXPECT_EQ(Messages().size(), before + 1) << "the notice";
        // Every setting is checked after every control, so a press that changes a setting other
        // than its own is caught too.
        EXPECT_EQ(player->HeldCombatSpeed(), 1);
        EXPECT_FALSE(player->AutoPilotSetting());
        EXPECT_FALSE(player->TurboBattleSetting());
        EXPECT_FALSE(view.AutoPlayButton->isOn());
        EXPECT_FALSE(view.TurboBattleButton->isOn());
        EXPECT_FALSE(view.skipActions);
        EXPECT_TRUE(Takes(view.SkipButton.get()));
    }
    // From the unlock level on the controls answer.
    Settings({{"level", 2}});
    popups->HideAllPopups(true);
    StepFrames(30);
    const std::size_t before = Messages().size();
    view.TurboBattleButton->SetIsOn(true);
    // An accepted turbo press shows a message as well, so the count can't tell acceptance from
    // refusal. The setting can.
    EXPECT_TRUE(player->TurboBattleSetting());
    EXPECT_EQ(Messages().size(), before + 1) << "turbo's notice";
}

TEST_F(BoardControls, AutoPilot_AtThePlayPausePlaysTheSuggestionAtOnceDuringPlaybackWaitsForThePause) {
    StartAtThePlay();
    RecordingBoardView& view = View();
    ASSERT_TRUE(view.HandEnabled());
    view.AutoPlayButton->Click();
    EXPECT_TRUE(player->AutoPilotSetting());
    // One step is enough: the suggestion is played on the loop's next step after the click,
    // without waiting for the player.
    Step();
    EXPECT_THAT(view.Names(), testing::Contains("PlayComboResultCard 3 0")) << "the server's suggestion";
    EXPECT_FALSE(view.HandEnabled());
    EXPECT_TRUE(Takes(view.SkipButton.get())) << "the skip button follows the hand";

    // Off during the playback: nothing changes until the next pause.
    Settings({{"flags", {{"autopilot", 1}}}});
    // This starts a second battle. The view reference above belongs to the first, so the lines
    // below call View() again.
    StartInThePlayback();
    View().AutoPlayButton->Click();
    EXPECT_FALSE(player->AutoPilotSetting());
    EXPECT_FALSE(View().HandEnabled());
    // Switching the autopilot off leaves the held action where it was.
    EXPECT_EQ(Controller()->_currentPhase, BoardSceneController::TCombatPhase::Action);
}

// The skip is refused while the hand is enabled. In the playback it always locks itself and the
// autopilot toggle, and the other three controls depend on the autopilot.
TEST_F(BoardControls, Skip_OnlyForThePlaybackAndWithTheAutopilotAlsoLocksSpeedSurrenderAndTurbo) {
    StartAtThePlay();
    RecordingBoardView& view = View();
    // Forces the button on, so the click can get through and the refusal has to come from the
    // handler.
    view.DisableSkipButton(false);
    view.SkipButton->Click();
    EXPECT_FALSE(view.skipActions) << "the hand is enabled: the player's own play is not skipped";

    for (const bool autopilot : {false, true}) {
        SCOPED_TRACE(autopilot);
        Settings({{"flags", {{"autopilot", autopilot ? 1 : 0}, {"speed", 1}}}});
        StartInThePlayback();
        RecordingBoardView& playing = View();
        playing.SkipButton->Click();
        EXPECT_TRUE(playing.skipActions);
        EXPECT_TRUE(player->SkipCombatActions);
        // The stored speed is 1, yet the speed in force is 4: skipping overrides the setting
        // without needing a new one.
        EXPECT_EQ(player->CombatSpeedSetting(), 4);
        EXPECT_FALSE(Takes(playing.SkipButton.get()));
        EXPECT_FALSE(Takes(playing.AutoPlayButton.get()));
        // With the autopilot off these three still take taps after a skip; with it on, all three
        // are locked.
        EXPECT_EQ(Takes(playing.SpeedButton.get()), !autopilot);
        EXPECT_EQ(Takes(playing.SurrenderButton.get()), !autopilot);
        EXPECT_EQ(Takes(playing.TurboBattleButton.get()), !autopilot);
    }
}

TEST_F(BoardControls, Surrender_ConfirmationTouchOffLoopPausedLoadingAndThePracticeBattlesEmptyMessage) {
    for (const int type : {8, 1}) {
        SCOPED_TRACE(type);
        json record = Record({{"0", json::object()}, {"1", {{"draws", {1, 2, 3}}}}});
        record["kv_store"] = {{"battle_type", type}};
        // Turn 1 has draws but no play here, unlike in StartInThePlayback. Turn 2 again supplies
        // the action that keeps the view busy.
        record["turn"]["2"] = {{"plays", {{{"card_uid", 101}, {"field_order", 0}}}},
                               {"actions", {{{"card_uid", 101}, {"skill_id", "0"}, {"targets", {-1}}}}}};
        record["turn"]["3"] = json::object();
        // During the playback: the slot combos of the player's play hold the surrender back.
        StartBattle(record);
        View().actionFrames = [](const ServiceCombatActionData&) { return 100000; };
        ASSERT_TRUE(StepUntil([this] { return Controller()->_currentTurn == 2 && !View().isReady(); }, 3000));
        Messenger::Broadcast("BACK_BUTTON_PRESSED");
        StepFrames(5);
        auto confirms = engine::GameObject::FindObjectsOfType<CallToActionPopup>();
        ASSERT_EQ(confirms.size(), 1u);
        CallToActionPopup& confirm = *confirms.front();
        // The action button doesn't close this popup by itself, so its disappearance further down
        // is the work of the surrender handler.
        EXPECT_TRUE(confirm.DontHideOnAction);
        EXPECT_TRUE(confirm.CloseButton->activeSelf());
        EXPECT_FALSE(confirm.CancelButton->activeSelf());
        EXPECT_EQ(confirm.Message->text(), "") << "no key, or a practice battle";
        // Gives the confirmation time to open before the back button is pressed again.
        StepFrames(30);
        Messenger::Broadcast("BACK_BUTTON_PRESSED");
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<CallToActionPopup>().size(), 1u)
            << "not twice while a popup is open";
        confirm.ActionButton->Click();
        // Touch goes off and the loop pauses within the click itself, before any further frame
        // runs.
        EXPECT_FALSE(screens->TouchEnabled());
        EXPECT_TRUE(Controller()->_paused);
        // Hiding may destroy the popup, after which the reference must not be used. The handle
        // then reads as empty, and the check accepts either a destroyed or a hidden popup.
        const engine::Handle<CallToActionPopup> shown = &confirm;
        StepFrames(30);
        EXPECT_FALSE(shown && shown->IsVisible()) << "hidden by the confirmation";
        auto loading = engine::GameObject::FindObjectsOfType<LoadingPopup>();
        ASSERT_EQ(loading.size(), 1u);
        EXPECT_TRUE(loading.front()->IsVisible());
        EXPECT_FALSE(Controller()->surrendered) << "only the reply's record ends the battle";
        // Clears the loading popup, so the second pass again starts without an open popup and
        // finds exactly one of each kind.
        popups->HideAllPopups(true);
        StepFrames(30);
    }
}

TEST_F(BoardControls, Popups_OptionsAndSquadHandTheLoopBackTheLeaderPopupHidesItsPortrait) {
    auto event = std::make_shared<ServiceEventData>();
    // The event's level 3 is what the squad popup must show when no level is stored under this id.
    event->EventID = 900;
    event->ChallengeData = std::make_shared<ServiceChallengeData>();
    event->ChallengeData->Level = 3;
    squadEvents.event = event;
    StartAtThePlay();
    BoardSceneController& controller = *Controller();
    RecordingBoardView& view = View();

    // What the loop and the hand are the moment a popup has hidden.
    std::vector<std::string> atHide;
    const auto watchHide = [&](Popup& popup) {
        // Added at the back, behind the handlers already present, so it sees the state the
        // controller's own handler leaves.
        popup.OnHideEvent.push_back([&](Popup&) {
            atHide.push_back(std::string(controller._paused ? "paused" : "running") +
                             (view.HandEnabled() ? " hand" : " no hand"));
        });
    };
    controller.ShowOptionsPopup();
    StepFrames(30);
    auto options = engine::GameObject::FindObjectsOfType<OptionsPopup>();
    ASSERT_EQ(options.size(), 1u);
    EXPECT_TRUE(options.front()->BattleOptions());
    watchHide(*options.front());
    options.front()->Hide();
    StepFrames(30);
    // The loop is already released at this moment but the hand is still off. The hand comes back
    // when the play phase runs again, which the next two checks confirm.
    EXPECT_THAT(atHide, ElementsAre("running no hand"));
    EXPECT_TRUE(PausedInPlay()) << "the play phase ran again";
    EXPECT_TRUE(view.HandEnabled()) << "and enabled the hand again";

    // With 0 stored, the first opening takes the event's level 3. The second opening shows the
    // same popup again without calling the loader, so the stored 5 doesn't reach it and the level
    // stays 3.
    for (const int stored : {0, 5}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt("ChallengeLevel_900", stored);
        controller.ShowSquadPopup();
        StepFrames(30);
        auto squads = engine::GameObject::FindObjectsOfType<TestSquadPopup>();
        ASSERT_EQ(squads.size(), 1u) << "loaded once for the scene";
        EXPECT_EQ(squads.front()->opponent, "");
        EXPECT_EQ(squads.front()->level, 3) << "the level of the first opening";
        EXPECT_TRUE(squads.front()->IsVisible());
        // Drops the entry of the previous hide, so the single expected entry belongs to this one.
        atHide.clear();
        watchHide(*squads.front());
        squads.front()->Hide();
        StepFrames(30);
        EXPECT_THAT(atHide, ElementsAre("running no hand"));
        EXPECT_TRUE(view.HandEnabled());
        // The watch goes, the controller's handler stays.
        squads.front()->OnHideEvent.pop_back();
    }

    view.PlayerPortrait->GetComponent<engine::Button>()->Click();
    StepFrames(30);
    LeaderInfoPopup& leader = *controller.LeaderInfoPopup;
    EXPECT_TRUE(leader.IsVisible());
    EXPECT_EQ(leader.CardData()->CardID, 1005);
    EXPECT_FALSE(leader.ShowLevel);
    EXPECT_FALSE(leader.ShowDefenseCard) << "not against another player";
    EXPECT_FALSE(leader.ShowSourceIslandOnClose);
    EXPECT_EQ(leader.SourceIsland(), &view.PlayerIslandGuide->gameObject());
    // The portrait is hidden while its leader is on show and returns once the popup has hidden.
    EXPECT_FALSE(view.PlayerPortrait->activeSelf());
    leader.Hide();
    StepFrames(30);
    EXPECT_TRUE(view.PlayerPortrait->activeSelf());
    // The leader reference is used again below, so the test has to stop here if the popup no
    // longer exists.
    ASSERT_TRUE(controller.LeaderInfoPopup) << "kept for the scene";
    view.OpponentPortrait->GetComponent<engine::Button>()->Click();
    StepFrames(30);
    EXPECT_EQ(leader.CardData()->CardID, 1006);
    EXPECT_FALSE(view.OpponentPortrait->activeSelf());
}

TEST_F(BoardControls, TutorialVerbs_RowByRowAndTheEndCompletesTheRaritySet) {
    StartAtThePlay();
    BoardSceneController& controller = *Controller();
    RecordingBoardView& view = View();
    // Each value must be a JSON string, since get throws on a number; card ids are therefore
    // written as "2" rather than 2.
    const auto verb = [&controller](json entries) {
        Quobbly::Data::TutorialAction action;
        for (const auto& [key, value] : entries.items()) action.Entries[key] = value.get<std::string>();
        controller.OnTutorialAction(action);
    };
    verb({{"name", "disableTouch"}});
    EXPECT_FALSE(screens->TouchEnabled());
    verb({{"name", "enableTouch"}});
    EXPECT_TRUE(screens->TouchEnabled());
    // The battle is waiting at the play pause, so it starts out paused. Resuming first and pausing
    // afterwards makes both changes visible.
    verb({{"name", "resumeCombat"}});
    EXPECT_FALSE(controller._paused);
    verb({{"name", "pauseCombat"}});
    EXPECT_TRUE(controller._paused);
    verb({{"name", "selectCard"}, {"uid", "2"}});
    EXPECT_EQ(view.Names().back(), "SelectCard 2 0");
    Settings({{"battlefield_combos", 1}});
    verb({{"name", "dragCard"}, {"uid", "3"}});
    EXPECT_TRUE(view.isHandLowered);
    // The hand is lowered at once, but the event must not go out yet. It follows after the time
    // has advanced by 0.1 seconds and the loop has stepped.
    EXPECT_THAT(tutorials.offered, testing::Not(testing::Contains("draggingCard")));
    AdvanceSeconds(0.1);
    Step();
    EXPECT_THAT(tutorials.offered, testing::Contains("draggingCard"));

    std::vector<std::string> plays;
    // The suffix marks an automatic play, so the plain "2 0" below also proves that the verb plays
    // as the player and not as the autopilot.
    Messenger::AddListener<int, int, bool>(
        "COMBAT_CARD_PLAY", owner.Watch(), [&plays](int a, int b, bool autoplay) {
            plays.push_back(std::to_string(a) + " " + std::to_string(b) + (autoplay ? " auto" : ""));
        });
    verb({{"name", "playSelectedCard"}, {"uid1", "2"}, {"uid2", "0"}});
    EXPECT_THAT(plays, ElementsAre("2 0"));
    // An unknown verb is ignored: the list still holds the one earlier play.
    verb({{"name", "somethingElse"}});
    EXPECT_THAT(plays, ElementsAre("2 0"));

    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    EXPECT_THAT(tutorials.autoCompleted, ElementsAre()) << "no rarity tutorial complete";
    // One finished tutorial of the three is enough to complete the whole set, in ascending order
    // and including 901, which was already complete.
    tutorials.complete = {901};
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    EXPECT_THAT(tutorials.autoCompleted, ElementsAre(900, 901, 902));
}

}  // namespace
