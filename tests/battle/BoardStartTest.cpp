// What the board is given when the combat screen starts (the mission's campaign, the hero-squad
// button), and bad records: each is reported and the battle still reaches its outcome.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/CombatNeighbours.h"
#include "battle/CombatScreen.h"
#include "campaign/MissionManager.h"
#include "records/Campaign.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceEventData.h"

namespace boardtest {
namespace {

using ::testing::Contains;
using ::testing::Not;
using Phase = BoardSceneController::TCombatPhase;
using nlohmann::json;

// Builds one entry of a turn's plays list. The cooldown becomes the card's starting wait status,
// which the begin phase of its side's later turns counts down: a card played in turn 1 with 3
// stands at 1 after turns 3 and 5.
json Play(int uid, int fieldOrder, int cooldown) {
    return {{"card_uid", uid}, {"field_order", fieldOrder}, {"cooldown", cooldown}};
}

// One object answers for both interfaces, so a test can switch the event and the unlock separately
// and between battles without registering again.
class SquadDouble : public IHeroSquadEvents, public IHeroSquadUnlock {
  public:
    // A null pointer means that no event is running. A default-built event is enough otherwise,
    // since the test turns on its presence and not on its contents.
    std::shared_ptr<const ServiceEventData> CurrentHeroSquadEvent() const override {
        return eventRunning ? std::make_shared<ServiceEventData>() : nullptr;
    }
    bool IsSquadUnlocked() const override { return unlocked; }
    bool eventRunning = false;
    bool unlocked = false;
};

class BoardStart : public BoardLoopTest {
  protected:
    // The registrations are static and would outlast the test, while the double they point to is a
    // local of the test body and is already gone here. Both are cleared before the base fixture
    // tears down the rest.
    void TearDown() override {
        IHeroSquadEvents::SetCurrent(nullptr, {});
        IHeroSquadUnlock::SetCurrent(nullptr, {});
        BoardLoopTest::TearDown();
    }
};

TEST_F(BoardStart, Campaign_TheBoardStandsOnTheCampaignOfAnUnlockedMissionInMissionBattlesOnly) {
    MissionManager& missions = managersObject->AddComponent<MissionManager>();
    missions.Startup();
    JsonConverterSetup::RegisterCustomConverters();
    // Campaign 2 lists missions 21 and 22, but only 21 is among the current missions, so 22 serves
    // as the locked one. The data is loaded once and holds for every battle below.
    missions.OnAPIResponse(
        *VyxCore::Data::JSONObject::FromText(R"({"campaign_data":{"2":{"id":2,"missions":[21,22]}},)"
                                             R"("current_missions":{"21":{"id":21,"campaign_id":2}}})",
                                             false));
    struct Case {
        const char* name;
        json kvStore;
        int campaign;  // 0: none
    };
    // Mission number 21 comes back under battle types 9 and 10 to show that a matching number
    // alone doesn't select a campaign. The last two cases leave keys out of kv_store altogether.
    const Case cases[] = {
        {"a mission battle", {{"battle_type", 1}, {"extra_battle_id", 21}}, 2},
        {"a locked mission", {{"battle_type", 1}, {"extra_battle_id", 22}}, 0},
        {"a challenge of the same number", {{"battle_type", 9}, {"extra_battle_id", 21}}, 0},
        {"a guild war", {{"battle_type", 10}, {"extra_battle_id", 21}}, 0},
        {"an arena battle", {{"battle_type", 5}}, 0},
        {"no battle type", json::object(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json record = Record({{"0", json::object()}, {"1", {{"draws", {1}}}}});
        record["kv_store"] = c.kvStore;
        StartBattle(record);
        const auto& campaign = View().campaign;
        // A null campaign is read as 0, so a board without one can be compared in the same way as
        // a board with one.
        EXPECT_EQ(campaign ? campaign->ID : 0, c.campaign);
    }
}

TEST_F(BoardStart, HeroSquad_TheButtonNeedsARunningEventTheSquadsUnlockAndTheRecordsBonus) {
    SquadDouble squad;
    // Declared after the double and therefore destroyed before it, so the lifetime behind both
    // registrations ends while the double still exists.
    engine::Lifetime owner;
    IHeroSquadEvents::SetCurrent(&squad, owner.Watch());
    IHeroSquadUnlock::SetCurrent(&squad, owner.Watch());
    struct Case {
        bool event;
        bool unlocked;
        bool bonus;
    };
    // After the case where everything holds, each case drops exactly one condition. If the board
    // stopped checking one of them, the button would show in that case and the failure would name
    // it.
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event ? "event" : "no event") + (c.unlocked ? ", unlocked" : ", locked") +
                     (c.bonus ? ", bonus" : ", no bonus"));
        squad.eventRunning = c.event;
        squad.unlocked = c.unlocked;
        json record = Record({{"0", json::object()}, {"1", {{"draws", {1}}}}});
        record["kv_store"] = {{"hero_squad_active", c.bonus}};
        StartBattle(record);
        EXPECT_EQ(View().HeroSquadButton->activeSelf(), c.event && c.unlocked && c.bonus);
    }
}

TEST_F(BoardStart, OpponentInfo_OnTheCombatScreenOnlyAgainstAnOpponentThatIsAPlayer) {
    // The scene is loaded by name further down, so it has to be registered first.
    CombatScreen::RegisterScene();
    for (const int enemy : {0, 4242}) {
        SCOPED_TRACE(enemy);
        json record = Record({{"0", json::object()}, {"1", {{"draws", {1}}}}});
        record["enemy_id"] = enemy;
        Give("battle_data", record);
        // Keeps hold of the controller from the pass before, if there is one, so that the wait
        // below can tell when it has gone.
        const engine::Handle<BoardSceneController> previous = Controller();
        engine::SceneManager::LoadScene(CombatScreen::kSceneName);
        // Waits for the old controller to go and for the new one to have its view. Without the
        // first condition, the second pass could stop at once on the board built for enemy 0 and
        // check the wrong button.
        ASSERT_TRUE(
            StepUntil([this, previous] { return !previous && Controller() && Controller()->boardView; }));
        const BoardSceneController& controller = *Controller();
        ASSERT_TRUE(controller.OpponentInfoButton && controller.OpponentInfoIcon);
        EXPECT_EQ(controller.OpponentInfoButton->interactable(), enemy > 0);
        EXPECT_EQ(controller.OpponentInfoIcon->activeSelf(), enemy > 0);
    }
}

TEST_F(BoardStart, BadInput_IsReportedAndTheBattleStillReachesItsOutcome) {
    struct Case {
        const char* name;
        json turn1;
        std::string report;
        // Run once the loop is in turn 1's action phase; none for records alone.
        std::function<void(BoardSceneController&)> meddle;
    };
    json action = {{"card_uid", 1}, {"skill_id", "strike"}, {"targets", {-2}}};
    // A copy that differs only in its actor: no turn draws or plays card 55, so looking up the
    // actor is what fails.
    json stranger = action;
    stranger["card_uid"] = 55;
    const Case cases[] = {
        {"an actor that is not in the battle",
         {{"draws", {1}}, {"plays", {Play(1, 0, 0)}}, {"actions", {stranger}}},
         "BoardSceneController | DoPhaseAction | Attempting to get a card from Entities with key 55, which "
         "is not on the dictionary",
         {}},
        {"a kill of a card never seen",
         {{"draws", {1}}, {"plays", {Play(1, 0, 0)}}, {"attack_kill", {66}}},
         "BoardSceneController | DoPhaseEnd() | AttackRemovals | Attempting to get a card from Entities with "
         "key 66, which is not on the dictionary",
         {}},
        {"a draw and a play missing from the card map",
         {{"draws", {1, 9}}, {"plays", {Play(9, 0, 0)}}},
         "BoardSceneController | DoPhaseDraw | no card 9 in the card map",
         {}},
        {"an action index that names no action",
         {{"draws", {1}}, {"plays", {Play(1, 0, 0)}}, {"actions", {action, action}}},
         "BoarSceneController | DoPhaseAction | Attempting to get an element from CurrentTurn.Actions at "
         "_currentPhaseIndex, which is out of range",
         // Below the first action even after the pass under way moves it on.
         [](BoardSceneController& controller) { controller._currentPhaseIndex = -5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turn 2 is the same in every case, so the playback has to get past the faulty turn 1 and
        // play a further turn before it can end.
        json record = Record({{"0", json::object()}, {"1", c.turn1}, {"2", {{"plays", {Play(101, 0, 1)}}}}});
        record["winner"] = true;
        // Loading and announcing are separate steps here because the view's hook must be in place
        // before the loop starts to play.
        LoadBattle(record);
        if (c.meddle) {
            // The first action holds the board, so the loop waits in the action phase.
            View().actionFrames = [](const ServiceCombatActionData&) { return 3; };
            AnnounceScreen();
            ASSERT_TRUE(StepUntil([this] { return Controller()->_currentPhase == Phase::Action; }));
            // The index is changed while the first of the two actions is still holding the board,
            // so the loop meets the bad value when it goes on.
            c.meddle(*Controller());
        } else {
            AnnounceScreen();
        }
        ASSERT_TRUE(StepUntil([this] { return Controller()->_currentPhase == Phase::Exit; }));
        EXPECT_TRUE(log.Contains(c.report));
        // The record names the player as winner, so the battle must still end with the death of
        // hero -2, the same target the strike has.
        EXPECT_THAT(View().Names(), Contains("HeroDeath -2"));
        // Keeps a report logged in one case from satisfying the check of the next.
        log.Clear();
    }
}

TEST_F(BoardStart, Begin_ACardThatLostItsWaitIsReportedAndLeftOutOfTheCountdown) {
    StartBattle(Record({{"0", json::object()},
                        {"1", {{"draws", {1, 2}}, {"plays", {Play(1, 0, 3), Play(2, 1, 3)}}}},
                        {"2", json::object()},
                        {"3", {{"draws", {3}}}}}));
    // The record ends in turn 3 with a draw and no play, so the loop pauses there. Turn 3's
    // countdown has already run, leaving cards 1 and 2 at a wait of 2.
    ASSERT_TRUE(StepUntil([this] { return Controller()->_paused && Controller()->_currentTurn == 3; }));
    BoardSceneController& controller = *Controller();
    // Removed after turn 3's countdown, so turn 5's is the first to find it missing.
    controller.Entities().at(1)->Status().erase("wait");
    // Repeats the turns already played and adds card 3's play to turn 3, which lets the paused
    // loop go on through turn 4 to its next pause in turn 5.
    json extended = Record({{"0", json::object()},
                            {"1", {{"draws", {1, 2}}, {"plays", {Play(1, 0, 3), Play(2, 1, 3)}}}},
                            {"2", json::object()},
                            {"3", {{"draws", {3}}, {"plays", {Play(3, 2, 5)}}}},
                            {"4", json::object()},
                            {"5", json::object()}});
    Give("battle_data", extended);
    // The running controller takes the longer record, so its entities, and with them the erased
    // status, carry over. A reload would build them anew.
    controller.OnUpdateCombat(combat->CombatData);
    ASSERT_TRUE(StepUntil([this] { return Controller()->_paused && Controller()->_currentTurn == 5; }));
    EXPECT_TRUE(log.Contains(
        "BoardSceneController | DoPhaseBegin | Attempting to get a card from entity.Status with key "
        "ServiceCombatStatusData.STATUS_WAIT, which is not on the dictionary"));
    // The failed lookup must not put the status back with a default value.
    EXPECT_FALSE(controller.Entities().at(1)->Status().contains("wait"));
    EXPECT_EQ(controller.Entities().at(2)->Status().at("wait").StatusValue, 1) << "3, less turns 3 and 5";
    // Played in turn 3 after that turn's countdown, so only turn 5 counts: 5 less 1.
    EXPECT_EQ(controller.Entities().at(3)->Status().at("wait").StatusValue, 4);
    EXPECT_THAT(View().Names(), Not(Contains("activateCards 1")));
}

}  // namespace
}  // namespace boardtest
