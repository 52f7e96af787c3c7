// The board scene's phase loop over hand-built battle records: whose turn it is, which turn
// record plays, when the loop pauses for the player, how plays, actions and kills reach the
// board, the player's selection in the hand, the extended record, and the records that cannot go
// on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/BoardBadges.h"
#include "battle/CombatNeighbours.h"
#include "engine/Log.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/TutorialStepData.h"
#include "ui/ScreenManager.h"

namespace boardtest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Phase = BoardSceneController::TCombatPhase;
using nlohmann::json;

// A tutorial that is running or not and that may take the events offered to it.
class TutorialDouble : public ICombatTutorial {
  public:
    bool IsActive() const override { return active; }
    // Keeps the event for later checks, as "name value" or the bare name when there is no value.
    // The answer depends on the name alone, so consumes set to "missionStarted" takes that event
    // whatever its value is.
    bool EventTriggered(std::string_view eventName, std::optional<std::string> value) override {
        offered.push_back(std::string(eventName) + (value ? " " + *value : ""));
        return consumes == eventName;
    }
    // Read anew at each IsActive call, so a test can switch the tutorial on or off between the
    // battles of its case table.
    bool active = false;
    std::string consumes;
    std::vector<std::string> offered;
};

// The missions as the outcome asks of them.
class MissionsDouble : public ICombatMissions {
  public:
    // The last mission and the unlocked campaign have fixed answers. What a test varies is the
    // tutorialMissions flag and the mission number in the record.
    int LastMissionID() const override { return 0; }
    std::shared_ptr<const Quobbly::Data::Campaign> UnlockedMissionCampaign(int) const override {
        return nullptr;
    }
    bool TutorialMissionsActive() const override { return tutorialMissions; }
    // Numbers up to and including 6 count as tutorial missions; the outcome test uses 4 for one
    // side of the limit and 12 for the other.
    bool IsTutorialMission(int missionID) const override { return missionID <= 6; }
    bool tutorialMissions = false;
};

// One entry of a turn's "plays" list. A cooldown of -1 leaves the wait to the card's "slow" skill,
// while 0 or more is the wait itself.
json Play(int uid, int fieldOrder, int cooldown) {
    return {{"card_uid", uid}, {"field_order", fieldOrder}, {"cooldown", cooldown}};
}

// One entry of a turn's "actions" list, aimed at uid -2. The "instant" key is left out for an
// ordinary action rather than written as 0.
json Action(int uid, const std::string& skill, bool instant = false) {
    json action = {{"card_uid", uid}, {"skill_id", skill}, {"targets", {-2}}};
    if (instant) action["instant"] = 1;
    return action;
}

// The calls that name a card action.
std::vector<std::string> ActionCalls(const RecordingBoardView& view) {
    // Keeps the order of the calls, so ElementsAre on the result also checks which action came
    // first.
    std::vector<std::string> actions;
    for (const std::string& call : view.Names())
        if (call.starts_with("CardAction")) actions.push_back(call);
    return actions;
}

// A recorded call is the frame number, a space and the call's text: "12 CardAction 1 0" gives 12
// for the name "CardAction 1 0". The whole text has to match, and the first match counts. A call
// that was not made gives -1, so two absent calls would compare as equal; check that the calls are
// there before comparing their frames.
int FrameOf(const RecordingBoardView& view, const std::string& name) {
    for (const std::string& call : view.calls)
        if (call.substr(call.find(' ') + 1) == name) return std::stoi(call.substr(0, call.find(' ')));
    return -1;
}

class BoardLoop : public BoardLoopTest {
  protected:
    // The doubles are locals of the test bodies and no longer exist when this runs. The current
    // tutorial is cleared before the base class takes the scene down, so that nothing in that
    // teardown can still ask a destroyed double.
    void TearDown() override {
        ICombatTutorial::SetCurrent(nullptr, {});
        BoardLoopTest::TearDown();
    }
    // Changes the player's flags by the path of a server reply, not by setting fields. Tests call
    // it before they load the battle that depends on the flag.
    void Settings(const json& flags) {
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            json{{"user_data", {{"user_id", 100001}, {"flags", flags}}}}.dump(), false));
    }
};

// The player attacks when being the host and the host attacking are both true or both false. Host
// 55 is someone else, so with host_is_attacker true the player defends and has uid -2. The
// attacker owns turns 1 and 3, the defender turns 2 and 4.
TEST_F(BoardLoop, Parity_TheAttackerPlaysOddTurnsAndThePlayerSideFollowsTheHost) {
    struct Case {
        int host;
        bool hostIsAttacker;
        bool attacker;
        int playerUID;
    };
    const Case cases[] = {
        {100001, true, true, -1}, {100001, false, false, -2}, {55, true, false, -2}, {55, false, true, -1}};
    // The controller stands alone here, with its record and turn number set directly, so no phase
    // runs and only the parity functions are under test.
    BoardSceneController& controller =
        engine::GameObject::Create("Controller").AddComponent<BoardSceneController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.host) + (c.hostIsAttacker ? " attacking" : " defending"));
        json record = Record(json::object());
        record["host_id"] = c.host;
        record["host_is_attacker"] = c.hostIsAttacker;
        controller._combatData =
            std::make_shared<ServiceCombatData>(VyxCore::Data::JSONObject::FromText(record.dump(), false));
        EXPECT_EQ(controller.PlayerIsAttacker(), c.attacker);
        EXPECT_EQ(controller.PlayerUID(), c.playerUID);
        // The two leaders are -1 for the attacker and -2 for the defender. They add up to -3, so
        // either one follows from the other: -3 - (-1) = -2.
        EXPECT_EQ(controller.OpponentUID(), -3 - c.playerUID);
        for (int turn = 1; turn <= 4; ++turn) {
            controller._currentTurn = turn;
            EXPECT_EQ(controller.IsPlayerTurn(), (turn % 2 == 1) == c.attacker) << "turn " << turn;
        }
    }
}

// The player defends in this record. The player's leader is therefore -2 with card 1006, and
// attack_commander_level raises the opponent's leader, -1 with card 1005, to level 3.
TEST_F(BoardLoop, Start_EntitiesAreTheLeadersAndThePseudoEntities) {
    json record = Record({{"0", json::object()}, {"1", {{"draws", {1}}}}});
    record["host_is_attacker"] = false;
    record["attack_commander_level"] = 3;
    StartBattle(record);
    const BoardSceneController& controller = *Controller();
    std::vector<int> uids;
    for (const auto& [uid, entity] : controller.Entities()) uids.push_back(uid);
    // Read straight after the start, before a frame is stepped: card 1 of turn 1's draw has no
    // entity yet. Beside the leaders stand 0, shown by the strip, and -100, shown by the
    // hero-squad button.
    EXPECT_THAT(uids, ElementsAre(-100, -2, -1, 0));
    EXPECT_EQ(controller.PlayerEntity->CardUID, -2);
    EXPECT_EQ(controller.PlayerEntity->CardID, 1006);
    EXPECT_EQ(controller.PlayerEntity->Stats().Health, 30);
    EXPECT_EQ(controller.OpponentEntity->CardID, 1005);
    EXPECT_EQ(controller.OpponentEntity->Level, 3);
    EXPECT_EQ(controller.OpponentEntity->Stats().Health, 25);
    const RecordingBoardView& view = View();
    EXPECT_EQ(view.GetObjectByUID(-2), view.PlayerPortrait.get());
    EXPECT_EQ(view.GetObjectByUID(-1), view.OpponentPortrait.get());
    EXPECT_EQ(view.GetObjectByUID(0), &view.BgeStrip->gameObject());
    EXPECT_EQ(view.GetObjectByUID(-100), view.HeroSquadButton.get());
    // The button is registered under its uid even while hidden, so a lookup of -100 still finds an
    // object.
    EXPECT_FALSE(view.HeroSquadButton->activeSelf()) << "no hero-squad bonus without its event";
}

// Goes through the stored previous battle instead of a fresh record: the JSON is parsed into
// PrevBattleData, and loading the scene makes that the current battle. The four turns have indices
// 0 to 3; playback starts from index 2, so turn 3 is the first one announced.
TEST_F(BoardLoop, Resume_TheInterruptedBattleBecomesTheRecordAndGoesOnFromItsSnapshot) {
    json record = Record({{"0", json::object()},
                          {"1", {{"draws", {1}}}},
                          {"2", {{"plays", {Play(101, 0, 1)}}}},
                          {"3", {{"draws", {2}}}}});
    // The snapshot holds one state for each side. Each is applied as a status update on that
    // side's leader, the attacker's -1 before the defender's -2.
    record["state_data"] = {{"attacker_state", {{"health", 21}}}, {"defender_state", {{"health", 17}}}};
    combat->PrevBattleJSON = record.dump();  // as the start-up reply hands it over
    combat->ParsePreviousBattleData();
    LoadScene();
    AnnounceScreen();
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    const BoardSceneController& controller = *Controller();
    EXPECT_TRUE(controller.isResumeBattle);
    // The record moves from PrevBattleData to CombatData, so it is held in one of the two places
    // and not in both.
    EXPECT_EQ(combat->PrevBattleData, nullptr);
    ASSERT_NE(combat->CombatData, nullptr);
    EXPECT_EQ(combat->CombatData->BattleID, 77);
    // Two turns before the end: the playback goes on with the last one.
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 3"));
    std::vector<std::string> statuses;
    for (const std::string& call : View().Names())
        if (call.starts_with("UpdateCardStatus")) statuses.push_back(call);
    EXPECT_THAT(statuses, ElementsAre("UpdateCardStatus -1: -1/health", "UpdateCardStatus -2: -2/health"));
}

// The keys start at 5 to tell a turn's number from its index: turn 7 is Turns[7 - 5], which is
// Turns[2]. With keys starting at 0 the two would be equal, and a mix-up would go unseen.
TEST_F(BoardLoop, TurnIndex_CountsFromTheFirstTurnsNumberAndTheFirstTurnIsNotShown) {
    StartBattle(
        Record({{"5", {{"draws", {1}}}}, {"6", {{"plays", {Play(101, 0, 1)}}}}, {"7", {{"draws", {2}}}}}));
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 6", "Turn: 7"));
    EXPECT_EQ(Controller()->_currentTurn, 7);
    EXPECT_EQ(Controller()->CurrentTurn(), Controller()->_combatData->Turns[2]);
    EXPECT_THAT(View().Names(), Not(Contains("DealCards 1"))) << "turn 5 is the starting point";
    EXPECT_THAT(View().Names(), Contains("ShowCardPlay 101 opponent at 0"));
    EXPECT_THAT(View().Names(), Contains("DealCards 2"));
}

// Turn 1 is empty and gets no prompt. Turn 2 has an action and is the opponent's. Turn 3 is empty
// too, but as the last turn it is prompted for the player. The turn number is announced for all
// three.
TEST_F(BoardLoop, Prompt_OnlyForATurnWithDrawsPlaysOrActionsAndForTheLastTurn) {
    StartBattle(Record({{"0", json::object()},
                        {"1", json::object()},
                        {"2", {{"actions", {Action(-2, "commanderMessage")}}}},
                        {"3", json::object()}}));
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1", "Turn: 2", "Turn: 3"));
    std::vector<std::string> prompts;
    for (const std::string& call : View().Names())
        if (call.ends_with("TurnPrompt")) prompts.push_back(call);
    EXPECT_THAT(prompts, ElementsAre("OpponentTurnPrompt", "PlayerTurnPrompt"));
}

TEST_F(BoardLoop, Play_ThePauseOnThePlayersTurnEnablesTheHandOrPlaysTheSuggestion) {
    struct Case {
        const char* name;
        bool autopilot;
        bool skipping;
        bool tutorial;
        // A braced {2} becomes the array [2] here. The case without a suggestion has to say
        // json::array(), because empty braces would make a null value.
        json autoPlay;
        bool handEnabled;
        bool skipEnabled;
        std::optional<std::string> played;
    };
    // The hand opens unless autopilot has something to play, and an empty suggestion falls back to
    // the hand. A suggestion of one card is played with 0 as its partner. While the board skips,
    // autopilot neither plays nor opens the hand, and the skip button is off as well.
    const Case cases[] = {
        {"hand", false, false, false, {2, 3}, true, false, std::nullopt},
        {"hand under a tutorial", false, false, true, {2, 3}, true, false, std::nullopt},
        {"autopilot", true, false, false, {2, 3}, false, true, "PlayComboResultCard 2 3"},
        {"autopilot, one card", true, false, false, {2}, false, true, "PlayComboResultCard 2 0"},
        {"autopilot, nothing suggested", true, false, false, json::array(), true, false, std::nullopt},
        {"autopilot while skipping", true, true, false, {2, 3}, false, false, std::nullopt},
    };
    TutorialDouble tutorial;
    engine::Lifetime tutorialOwner;
    ICombatTutorial::SetCurrent(&tutorial, tutorialOwner.Watch());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings({{"autopilot", c.autopilot ? 1 : 0}});
        tutorial.active = c.tutorial;
        tutorial.offered.clear();
        json record = Record({{"0", json::object()}, {"1", {{"draws", {1, 2, 3}}}}});
        record["auto_play"] = c.autoPlay;
        // Loading and announcing are separate calls here because the skip flag sits on the view:
        // the view has to exist first, and the flag has to be set before the screen is announced.
        LoadBattle(record);
        View().skipActions = c.skipping;
        AnnounceScreen();
        ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
        RecordingBoardView& view = View();
        EXPECT_EQ(view.HandEnabled(), c.handEnabled);
        EXPECT_EQ(view.SkipButton->interactable(), c.skipEnabled);
        EXPECT_EQ(view.comboUIActive, c.handEnabled);
        std::vector<std::string> plays;
        for (const std::string& call : view.Names())
            if (call.starts_with("PlayComboResultCard")) plays.push_back(call);
        if (c.played) {
            EXPECT_THAT(plays, ElementsAre(*c.played));
            // The autopilot's play has no server to go to, so no extended record comes back. This
            // is why the loop is still paused at the end of the case.
            EXPECT_TRUE(log.Contains("CombatManager | PlayCard | no server to tell"));
        } else {
            EXPECT_THAT(plays, IsEmpty());
        }
        // The tutorial hears of the player's turn 0.2 s after the hand opened.
        const bool heard = [&tutorial] {
            return std::find(tutorial.offered.begin(), tutorial.offered.end(), "playerTurn") !=
                   tutorial.offered.end();
        }();
        EXPECT_FALSE(heard);
        // 0.25 s lies just past the 0.2 s delay. The event has to be absent before this step and
        // present exactly once after it, and it is offered only while the tutorial is active.
        AdvanceSeconds(0.25);
        EXPECT_EQ(std::count(tutorial.offered.begin(), tutorial.offered.end(), "playerTurn"),
                  c.tutorial ? 1 : 0);
        EXPECT_TRUE(PausedInPlay()) << "the loop still waits for the play";
        // The log is shared by all cases of the loop. Without clearing it, a message from an
        // earlier case could satisfy a later check.
        log.Clear();
    }
}

// The player's card is played on turn 1 and the loop pauses on turn 3, so its wait has been
// lowered once in between, at the begin of turn 3. Card 101 is played on turn 2 with a wait of 2
// and still has 2, because turn 3 is not its side's turn.
TEST_F(BoardLoop, Play_TheWaitComesFromTheCooldownOrTheSlowSkillAndCountsDownOnItsSidesTurns) {
    struct Case {
        int uid;
        int cooldown;
        int waitAfterPlay;
        bool activatedOnPlay;
        int waitAtPause;
    };
    // Card 2 has "slow" 2; cooldown -1 gives slow + 1.
    const Case cases[] = {
        {1, 0, 0, true, 0}, {1, 2, 2, false, 1}, {2, -1, 3, false, 2}, {1, -1, 1, false, 0}};
    // Card 2 with cooldown -1 waits 2 + 1 = 3 and stands at 2 on turn 3. Card 1 has no "slow", so
    // -1 gives 0 + 1 = 1, which reaches 0 on turn 3 and activates the card there. Cooldown 0
    // activates it at the moment of the play.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.uid) + " cooldown " + std::to_string(c.cooldown));
        StartBattle(Record({{"0", json::object()},
                            {"1", {{"draws", {1, 2}}, {"plays", {Play(c.uid, 0, c.cooldown)}}}},
                            {"2", {{"plays", {Play(101, 0, 2)}}}},
                            {"3", {{"draws", {3}}}}}));
        ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
        const auto& entities = Controller()->Entities();
        EXPECT_EQ(entities.at(c.uid)->Status().at("wait").StatusValue, c.waitAtPause);
        EXPECT_EQ(entities.at(101)->Status().at("wait").StatusValue, 2) << "only on its own side's turns";
        const std::vector<std::string> names = View().Names();
        const auto shown =
            std::find(names.begin(), names.end(), "ShowCardPlay " + std::to_string(c.uid) + " at 0");
        ASSERT_NE(shown, names.end());
        const std::string activated = "activateCards " + std::to_string(c.uid);
        // Activation on play has to be the very next call after the card is shown. The end check
        // comes first so that the iterator is not read past the last call.
        EXPECT_EQ(shown + 1 != names.end() && *(shown + 1) == activated, c.activatedOnPlay);
        // A wait that reaches 0 at a begin phase activates the card there.
        EXPECT_EQ(std::count(names.begin(), names.end(), activated), c.waitAtPause == 0 ? 1 : 0);
        if (c.waitAfterPlay > 0) {
            EXPECT_EQ(c.waitAtPause, c.waitAfterPlay - 1);
        }
    }
}

// The "begin" status is applied first. The boosts then play as card actions in their order, and
// what is left, heal and poison, goes out in one status call after them, although heal stands
// between the two boosts in the record.
TEST_F(BoardLoop, Begin_BoostsPlayAsActionsAndTheOtherUpkeepStatusesGoTogether) {
    json upkeep = json::array();
    // The braces matter: the innermost pair is a member, the next level makes it an object, and
    // the outermost makes an array holding that object. One level fewer would give a bare object
    // where a list belongs.
    upkeep.push_back({{"card_uid", -1}, {"skill_id", "healthboost"}, {"status", {{{"card_uid", -1}}}}});
    upkeep.push_back(
        {{"card_uid", 1}, {"skill_id", "heal"}, {"status", {{{"card_uid", 1}, {"status_flag", "health"}}}}});
    upkeep.push_back({{"card_uid", -1}, {"skill_id", "skill_boost"}});
    upkeep.push_back({{"card_uid", 3},
                      {"skill_id", "poison"},
                      {"status", {{{"card_uid", 3}, {"status_flag", "attack"}}}}});
    StartBattle(Record({{"0", json::object()},
                        {"1",
                         {{"begin", {{{"card_uid", 1}, {"status_flag", "barrier"}, {"value", 1}}}},
                          {"upkeep", upkeep},
                          {"draws", {1}}}}}));
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    std::vector<std::string> calls;
    for (const std::string& call : View().Names())
        if (call.starts_with("UpdateCardStatus") || call.starts_with("CardAction")) calls.push_back(call);
    EXPECT_THAT(calls, ElementsAre("UpdateCardStatus 0: 1/barrier", "CardAction -1 healthboost",
                                   "CardAction -1 skill_boost", "UpdateCardStatus 0: 1/health 3/attack"));
}

// Card 3 was drawn but not played, so its "slow" is dropped, while the same skill of card 1, which
// is on the board, is shown. Uid 55 has no entity: that is logged, yet the action still reaches
// the view.
TEST_F(BoardLoop, Action_AnAttackTakesItsActorsInstantActionsWithItAndSlowNeedsItsActorOnTheBoard) {
    json actions =
        json::array({Action(1, "0"), Action(1, "strike", true), Action(1, "evade", true), Action(3, "slow"),
                     Action(1, "slow"), Action(0, "fog", true), Action(55, "strike")});
    LoadBattle(Record({{"0", json::object()},
                       {"1", {{"draws", {1, 3}}, {"plays", {Play(1, 0, 0)}}, {"actions", actions}}},
                       {"2", json::object()},
                       {"3", json::object()}}));
    RecordingBoardView& view = View();
    // Gives the actions a length in frames: 6 for the attack "0", 3 for an instant one, none for
    // the rest. It has to be set between loading and announcing, before the first action plays.
    view.actionFrames = [](const ServiceCombatActionData& action) {
        return action.SkillID == "0" ? 6 : action.Instant ? 3 : 0;
    };
    AnnounceScreen();
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    // The text after "after" names the skill of the record's preceding action. For card 1's "slow"
    // that is the "slow" of card 3, which counts as the predecessor even though it was not shown.
    EXPECT_THAT(ActionCalls(view), ElementsAre("CardAction 1 0", "CardAction 1 strike", "CardAction 1 evade",
                                               "CardAction 1 slow after slow", "CardAction 0 fog after slow",
                                               "CardAction 55 strike after fog"));
    // The attack is begun, its first instant action awaited, the second only begun; the next
    // action waits until the board is idle again.
    const int attack = FrameOf(view, "CardAction 1 0");
    // With the attack beginning at frame f, "strike" begins at f too and is awaited for 3 frames,
    // so "evade" begins at f + 3. Both the attack and "evade" then end at f + 6, the earliest
    // frame for the next action.
    EXPECT_EQ(FrameOf(view, "CardAction 1 strike"), attack);
    EXPECT_EQ(FrameOf(view, "CardAction 1 evade"), attack + 3);
    EXPECT_GE(FrameOf(view, "CardAction 1 slow after slow"), attack + 6);
    EXPECT_TRUE(
        log.Contains("BoardSceneController | DoPhaseAction | Attempting to get a card from Entities with key "
                     "55, which is not on the dictionary"));
}

// Card 1 falls by attack_kill and card 101 by defend_kill, both at the end of turn 2. The last
// turn contains a play, so the loop does not pause on it but runs through to the outcome and the
// Exit phase.
TEST_F(BoardLoop, End_KillsLeaveTheBoardAndTheLastTurnsOutcomeShowsTheLeaders) {
    struct Case {
        bool won;
        std::string death;
        std::string victory;
    };
    for (const Case& c :
         {Case{true, "HeroDeath -2", "HeroVictory -1"}, Case{false, "HeroDeath -1", "HeroVictory -2"}}) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        json record =
            Record({{"0", json::object()},
                    {"1", {{"draws", {1, 2}}, {"plays", {Play(1, 0, 0), Play(2, 1, 0)}}}},
                    {"2", {{"plays", {Play(101, 0, 0)}}, {"attack_kill", {1}}, {"defend_kill", {101, 55}}}},
                    {"3", {{"draws", {3}}, {"plays", {Play(3, 2, 0)}}}}});
        record["winner"] = c.won;
        StartBattle(record);
        ASSERT_TRUE(StepUntil([this] { return Controller()->_currentPhase == Phase::Exit; }, 6000));
        const BoardSceneController& controller = *Controller();
        std::vector<int> board;
        for (const auto& card : controller.PlayerBoard) board.push_back(card->CardUID);
        // Card 1 left on turn 2 and card 3 came on turn 3, so 2 and 3 remain, in the order in
        // which they were played.
        EXPECT_THAT(board, ElementsAre(2, 3));
        EXPECT_THAT(controller.OpponentBoard, IsEmpty());
        const std::vector<std::string> names = View().Names();
        EXPECT_THAT(names, Contains("RemoveCard 1"));
        EXPECT_THAT(names, Contains("RemoveCard 101"));
        EXPECT_EQ(View().GetObjectByUID(1), nullptr);
        EXPECT_TRUE(
            log.Contains("BoardSceneController | DoPhaseEnd() | DefendRemovals | Attempting to get a card "
                         "from Entities with key 55, which is not on the dictionary"));
        // The beaten leader's death has to be followed directly by the winner's victory. The
        // player attacks here, so a win is the death of -2.
        const auto death = std::find(names.begin(), names.end(), c.death);
        ASSERT_NE(death, names.end());
        EXPECT_EQ(*(death + 1), c.victory);
        // The board is arranged at the end of turns 1 and 2, which makes two calls for three
        // turns.
        EXPECT_EQ(std::count(names.begin(), names.end(), "ArrangeBoard"), 2)
            << "the last turn is not arranged";
        log.Clear();
    }
}

// Any one of three things sends the player Home: an active tutorial, running tutorial missions, or
// a battle of a tutorial mission. Each of the Home cases sets just one of them, so a condition
// that is dropped shows up in its own case.
TEST_F(BoardLoop, Outcome_LeavesForTheMapOrHomeWhileTutorialsOrTheTutorialMissionsRun) {
    // Without a ready registry the navigator only notes the screen asked for.
    ScreenManager& screens = managersObject->AddComponent<ScreenManager>();
    Managers::SetScreen(&screens, screens.Watch());
    TutorialDouble tutorial;
    MissionsDouble missions;
    engine::Lifetime owner;
    ICombatTutorial::SetCurrent(&tutorial, owner.Watch());
    ICombatMissions::SetCurrent(&missions, owner.Watch());
    struct Case {
        bool tutorialActive;
        bool tutorialMissions;
        int mission;  // 0: none
        TScreen screen;
    };
    const Case cases[] = {{false, false, 12, TScreen::Map},
                          {false, false, 0, TScreen::Map},
                          {true, false, 12, TScreen::Home},
                          {false, true, 12, TScreen::Home},
                          {false, false, 4, TScreen::Home}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.screen) + " for mission " + std::to_string(c.mission));
        tutorial.active = c.tutorialActive;
        missions.tutorialMissions = c.tutorialMissions;
        json record = Record({{"0", json::object()}, {"1", {{"draws", {1}}, {"plays", {Play(1, 0, 0)}}}}});
        record["winner"] = true;
        // The mission number travels in the record's kv_store. With mission 0 the key is not
        // added, which stands for a battle without a mission and leads to the Map.
        if (c.mission > 0) record["kv_store"] = {{"battle_type", 1}, {"extra_battle_id", c.mission}};
        StartBattle(record);
        ASSERT_TRUE(StepUntil([this] { return Controller()->_currentPhase == Phase::Exit; }));
        EXPECT_EQ(screens.NextScreen(), c.screen);
    }
    // TearDown clears the current tutorial but not the missions, so a test that installs a
    // missions double takes it back itself.
    ICombatMissions::SetCurrent(nullptr, {});
}

// The record has an outcome, autopilot is on and the view is skipping, so the loop leaves at the
// end of turn 1: turns 2 and 3 are not announced, but the leaders' outcome is still shown. The
// same flags without an outcome make the loop wait, as the "autopilot while skipping" case shows.
TEST_F(BoardLoop, End_ARunningSkipEndsThePlaybackAtTheFirstEndOfARecordWithAnOutcome) {
    json record = Record({{"0", json::object()},
                          {"1", {{"draws", {1}}, {"plays", {Play(1, 0, 0)}}}},
                          {"2", {{"plays", {Play(101, 0, 0)}}}},
                          {"3", {{"draws", {2}}}}});
    record["winner"] = true;
    Settings({{"autopilot", 1}});
    LoadBattle(record);
    View().skipActions = true;
    AnnounceScreen();
    ASSERT_TRUE(StepUntil([this] { return Controller()->_currentPhase == Phase::Exit; }));
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1"));
    EXPECT_THAT(View().Names(), Contains("HeroDeath -2"));
}

// Two things hold the loop back, a busy board and an explicit pause, and each has to be enough
// alone. The pause is set before the animation is completed, so there is no frame in between on
// which the loop could run.
TEST_F(BoardLoop, Loop_RunsNoPhaseWhileThePhaseLoopIsPausedOrTheBoardIsBusy) {
    LoadBattle(Record({{"0", json::object()}, {"1", {{"draws", {1}}}}}));
    RecordingBoardView& view = View();
    view.onAnimationStarted();
    AnnounceScreen();
    StepFrames(10);
    EXPECT_THAT(view.Names(), IsEmpty());
    EXPECT_EQ(Controller()->_currentPhase, Phase::Init);
    Controller()->PausePhaseLoop();
    int ready = 0;
    engine::Lifetime owner;
    // The view announces that it is ready when its last animation completes, whether or not the
    // loop is paused. The listener is tied to the lifetime of this test's owner.
    Messenger::AddListener<BoardView*>("VIEW_READY", owner.Watch(), [&ready](BoardView*) { ++ready; });
    view.onAnimationComplete();
    EXPECT_EQ(ready, 1);
    StepFrames(10);
    EXPECT_THAT(view.Names(), IsEmpty());
    Controller()->StartPhaseLoop();
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    EXPECT_THAT(view.Names(), Contains("DealCards 1"));
}

// The double is not active here: the mission start is offered regardless, unlike the player's
// turn. While the event is taken the loop stays paused and nothing at all reaches the view.
TEST_F(BoardLoop, Init_ATutorialStepOnTheMissionStartPausesTheLoopUntilTheTutorialResumesIt) {
    TutorialDouble tutorial;
    tutorial.consumes = "missionStarted";
    engine::Lifetime tutorialOwner;
    ICombatTutorial::SetCurrent(&tutorial, tutorialOwner.Watch());
    StartBattle(Record({{"0", json::object()}, {"1", {{"draws", {1}}}}}));
    StepFrames(5);
    EXPECT_THAT(tutorial.offered, ElementsAre("missionStarted 0"));
    EXPECT_TRUE(Controller()->_paused);
    EXPECT_THAT(View().Names(), IsEmpty());
    // Cleared before the resume, so that no further event is taken and the loop can run on to the
    // player's turn.
    tutorial.consumes.clear();
    Quobbly::Data::TutorialAction resume;
    resume.Entries["name"] = "resumeCombat";
    // The tutorial has no direct call into the controller. It broadcasts an action whose "name"
    // entry says what to do.
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", resume);
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    EXPECT_EQ(tutorial.offered.front(), "missionStarted 0");
    EXPECT_EQ(View().Names().front(), "BoardDrop");
}

// Picking a card and selecting it are separate messages. A pick classifies the hand with the
// picked card included, while a selection leaves that card out and may choose a partner for it.
TEST_F(BoardLoop, Selection_ClassifiesTheHandByRecipesAndPicksTheAutoComboPartner) {
    std::ifstream part(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/30-combos-items.json");
    const json combos = json::parse(part);
    ComboManager& comboManager = managersObject->AddComponent<ComboManager>();
    Managers::SetCombo(&comboManager, comboManager.Watch());
    comboManager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        json{{"combo_data", combos["combo_data"]}, {"user_combos", combos["user_combos"]}}.dump(), false));
    Settings({{"autocombo", 1}});
    json record = Record({{"0", json::object()}, {"1", {{"draws", {1, 2, 3, 4}}}}});
    // Card 4 is given unit 101, so the hand also holds a card for which card 1 has no recipe.
    record["card_map"]["4"] = {{"unit_id", 101}};
    // Card 1 appears in both pairs, once as the second card and once as the first. Its partner is
    // 3, with power 7 against 3, although that recipe is not learned. Card 2 is in one pair only,
    // so selecting it leads to card 1.
    record["available_combo_data"] = {{{"card_uid1", 2}, {"card_uid2", 1}, {"stats", {{"power", 3}}}},
                                      {{"card_uid1", 1}, {"card_uid2", 3}, {"stats", {{"power", 7}}}}};
    StartBattle(record);
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    RecordingBoardView& view = View();
    BoardSceneController& controller = *Controller();
    view.calls.clear();

    // Ada (1) makes an owned combo with Bo (2), a recipe not researched with Cy (3), none with Ada.
    Messenger::Broadcast<int>("COMBAT_CARD_PICKED", 1);
    EXPECT_THAT(view.Names(),
                ElementsAre("EnableCardsInHand 1 2", "Banners 1 learned 1 2 unlearned 3 invalid 4"));
    view.calls.clear();
    Messenger::Broadcast<int>("COMBAT_CARD_SELECTED", 1);
    EXPECT_THAT(view.Names(), ElementsAre("EnableCardsInHand 2", "Banners 1 learned 2 unlearned 3 invalid 4",
                                          "SelectCard 3 0"));
    EXPECT_EQ(controller.AutoPlayCardUID, 3);
    view.calls.clear();
    // A partner has already been chosen, so this second selection chooses none. The unselect
    // message resets AutoPlayCardUID to 0, and the same selection then does find card 1.
    Messenger::Broadcast<int>("COMBAT_CARD_SELECTED", 2);
    EXPECT_THAT(view.Names(), Not(Contains("SelectCard 1 0"))) << "a partner is chosen once until unselected";
    Messenger::Broadcast("COMBAT_CARD_UNSELECTED");
    EXPECT_EQ(controller.AutoPlayCardUID, 0);
    view.calls.clear();
    Messenger::Broadcast<int>("COMBAT_CARD_SELECTED", 2);
    EXPECT_THAT(view.Names(), Contains("SelectCard 1 0"));
    Messenger::Broadcast<int>("COMBAT_CARD_SELECTED", 0);
    EXPECT_EQ(controller.AutoPlayCardUID, 0);
}

// A play makes the server send the whole record again, now longer. The loop has to go on from the
// paused turn 1 with the new data and keep its entities, since the board and the hand hold on to
// them.
TEST_F(BoardLoop, Update_TheExtendedRecordResumesTheSameTurnWithTheSameEntities) {
    const json first = Record({{"0", json::object()}, {"1", {{"draws", {1, 2}}}}});
    StartBattle(first);
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    BoardSceneController& controller = *Controller();
    // A copy of the shared pointer, so the later comparison checks that it is the same object and
    // not merely an equal one. The new attack and health are then read through this old pointer.
    const auto ada = controller.Entities().at(1);
    json extended = Record({{"0", json::object()},
                            {"1", {{"draws", {1, 2}}, {"plays", {Play(1, 0, 0)}}}},
                            {"2", json::object()},
                            {"3", {{"draws", {3}}}}});
    extended["card_map"]["1"]["attack"] = 5;
    extended["card_map"]["1"]["health"] = 4;
    // The reply reaches the battle manager first, then the play's callback.
    Give("battle_data", extended);
    controller.OnUpdateCombat(
        std::make_shared<ServiceCombatData>(VyxCore::Data::JSONObject::FromText(extended.dump(), false)));
    // The turn number is part of the condition because the loop is still paused on turn 1 at this
    // point. PausedInPlay alone would be true at once, before the extended record had played.
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay() && Controller()->_currentTurn == 3; }));
    EXPECT_EQ(controller.Entities().at(1), ada);
    EXPECT_EQ(ada->Stats().Attack, 5);
    EXPECT_EQ(ada->Stats().Health, 4);
    EXPECT_EQ(controller.PlayerBoard.front(), ada) << "the hand's entity went to the board";
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1", "Turn: 2", "Turn: 3")) << "turn 1 is not prompted again";
}

// Turns 0 to 2 have indices 0 to 2. After the opponent's turn 2 the loop moves on to index 3,
// which is not below the count of 3. A record without turns already fails at index 1. In both
// cases the loop ends in Exit instead of reading outside the list.
TEST_F(BoardLoop, BadRecord_ATurnOutsideTheRecordIsReportedAndTheBattleIsLeft) {
    struct Case {
        const char* name;
        json turns;
        std::string assertion;
    };
    const Case cases[] = {
        {"no turns", json::object(), "TurnIndex=1 vs CombatTurns.Count=0; TurnNumber=0"},
        {"ends on the opponent's turn",
         {{"0", json::object()}, {"1", {{"draws", {1}}, {"plays", {Play(1, 0, 0)}}}}, {"2", json::object()}},
         "TurnIndex=3 vs CombatTurns.Count=3; TurnNumber=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartBattle(Record(c.turns));
        ASSERT_TRUE(StepUntil([this] { return Controller()->_currentPhase == Phase::Exit; }));
        EXPECT_TRUE(log.Contains(c.assertion));
        log.Clear();
    }
}

}  // namespace
}  // namespace boardtest
