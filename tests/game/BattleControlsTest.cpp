// The battle's buttons in the running client's fixture battle: a speed press sends the flag and
// re-times the running combat tweens, a skip with the autopilot ends the battle through the skip's
// reply, a surrender reaches the defeat and leaves, and a refused surrender leaves the battle as
// it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/CombatAnimator.h"
#include "battle/DefeatPopup.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/PopupManager.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

bool Takes(const engine::Button* button) {
    return button && button->CanReceiveTap();
}

class BattleControls : public BattleFixture {
  protected:
    // The confirmation of a surrender as the player gives it.
    void Surrender() {
        ASSERT_TRUE(View()->SurrenderButton->Click());
        CallToActionPopup* confirm = nullptr;
        ASSERT_TRUE(RunUntil([&confirm] {
            for (CallToActionPopup* popup : engine::GameObject::FindObjectsOfType<CallToActionPopup>())
                if (popup->State == Popup::TState::Visible) confirm = popup;
            return confirm != nullptr;
        }));
        ASSERT_TRUE(confirm->ActionButton->Click());
    }
    // In the playback of the first record (the player's own play holds the surrender back while
    // the slot combos are open).
    bool InThePlayback() const {
        const BoardSceneController* controller = Controller();
        return controller && controller->_currentTurn >= 2 && controller->_currentTurn < 5 && View() &&
               !View()->SurrenderDisabled() && Takes(View()->SurrenderButton.get());
    }
    static std::shared_ptr<engine::Tween> RunningCombatTween() {
        for (const auto& tween : engine::Tween::FindById(CombatAnimator::BATTLE_SPEED_CONTROLLED_TWEEN_ID))
            if (tween->state() == engine::TweenState::Running) return tween;
        return nullptr;
    }
};

TEST_F(BattleControls, SpeedPress_SendsTheFlagAndReTimesTheRunningCombatTweens) {
    Boot();
    server_->ClearRequests();
    Managers::Mission()->StartMission(1);
    std::shared_ptr<engine::Tween> running;
    ASSERT_TRUE(RunUntil([&running] { return (running = RunningCombatTween()) != nullptr; }));
    EXPECT_DOUBLE_EQ(running->timeScale(), 2) << "the stored speed";
    // Held where it is, so that it still runs when the setting comes back.
    running->Pause();
    BoardView& view = *View();
    ASSERT_TRUE(view.SpeedButton->Click());
    EXPECT_EQ(view.SpeedButtonUpIcon->text(), "x4");
    EXPECT_FALSE(Takes(view.SpeedButton.get())) << "until the setting is confirmed";
    ASSERT_TRUE(RunUntil([&view] { return Takes(view.SpeedButton.get()); }));
    const auto flags = server_->RequestsFor("setUserFlag");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].FormValue("flag"), "speed");
    EXPECT_EQ(flags[0].FormValue("value"), "4");
    EXPECT_DOUBLE_EQ(running->timeScale(), 4);
    running->Play();
    EXPECT_EQ(Managers::Player()->CombatSpeedSetting(), 4);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
}

TEST_F(BattleControls, SkipWithTheAutopilot_EndsTheBattleThroughTheSkipsReply) {
    Boot();
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    // The autopilot's play of turn 5 has come back; the playback of turns 5 and 6 runs.
    ASSERT_TRUE(RunUntil([this] {
        const BoardSceneController* controller = Controller();
        return controller && controller->_combatData && controller->_combatData->Turns.size() == 8 &&
               Takes(View()->SkipButton.get()) && !View()->HandEnabled();
    }));
    BoardSceneController& controller = *Controller();
    BoardView& view = *View();
    ASSERT_TRUE(view.SkipButton->Click());
    EXPECT_TRUE(view.skipActions);
    EXPECT_FALSE(Takes(view.SpeedButton.get()));
    EXPECT_FALSE(Takes(view.SurrenderButton.get()));
    EXPECT_FALSE(Takes(view.TurboBattleButton.get()));
    EXPECT_EQ(Managers::Player()->CombatSpeedSetting(), 4);
    ASSERT_TRUE(RunUntil(
        [&controller] { return controller._currentPhase == BoardSceneController::TCombatPhase::Outcome; }));
    const auto plays = server_->RequestsFor("playCard");
    ASSERT_EQ(plays.size(), 2u) << "the autopilot's play of turn 5 and the skip";
    EXPECT_EQ(plays[1].FormValue("skip"), "True");
    EXPECT_TRUE(controller._combatData->HasOutcome);
    EXPECT_TRUE(controller._combatData->IsWinner);
    ASSERT_TRUE(RunUntil([this] { return LeftTheBattleFor("MapScreen"); }));
    EXPECT_EQ(server_->RequestsFor("playCard").size(), 2u) << "nothing played after the skip";
}

TEST_F(BattleControls, Surrender_ReachesTheDefeatAndLeaves) {
    Boot();
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return InThePlayback(); }));
    Surrender();
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    ASSERT_TRUE(RunUntil([this] { return Controller()->surrendered; }));
    EXPECT_EQ(server_->RequestsFor("forfeitBattle").size(), 1u);
    bool defeat = false;
    ASSERT_TRUE(RunUntil([this, &defeat] {
        for (DefeatPopup* popup : engine::GameObject::FindObjectsOfType<DefeatPopup>())
            defeat = defeat || popup->IsVisible();
        return LeftTheBattleFor("MapScreen");
    }));
    EXPECT_TRUE(defeat);
    EXPECT_TRUE(server_->RequestsFor("playCard").empty());
}

TEST_F(BattleControls, RefusedSurrender_LeavesTheBattleAsItWas) {
    Boot();
    server_->ScriptReplies(
        "forfeitBattle",
        {fixture::FixtureReply::Text(R"({"result":false,"result_message":"The battle is over"})")});
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return InThePlayback(); }));
    const auto record = Controller()->_combatData;
    Surrender();
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown("/V2Container/MessagePopup"); }));
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    EXPECT_FALSE(Controller()->surrendered);
    EXPECT_EQ(Controller()->_combatData, record);
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5) && View()->HandEnabled(); }));
    // The battle goes on.
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 4, 5, false);
    EXPECT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
}

}  // namespace
