// A battle that a restart interrupted, in the running client: the start-up asks to resume it, the
// combat screen rebuilds the board from the record's snapshot, and the playback goes on from the
// snapshot's last turn through the player's play to the outcome.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BattleFixture.h"
#include "cardviews/ICombatEntity.h"
#include "FixtureReplies.h"
#include "core/Messenger.h"
#include "engine/Ui.h"
#include "fixture/BaseUrl.h"
#include "records/ServiceCombatStatusData.h"

namespace {

using ::testing::ElementsAre;

class ResumeBattleClient : public BattleFixture {
  protected:
    static nlohmann::json Interrupted() {
        return nlohmann::json::parse(ReplyFile("init-resume-battle.json"))["active_battle_data"];
    }
    void ServeInterruptedBattle() {
        nlohmann::ordered_json init = MergedInitJson();
        init["active_battle_data"] = nlohmann::ordered_json::parse(Interrupted().dump());
        server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    }
    // The server's answer to the player's card 3: the same battle, extended by the play and a
    // finishing blow on the opponent's leader.
    void ScriptFinishingPlay() {
        nlohmann::json reply = nlohmann::json::parse(ReplyFile("playCard-2.json"));
        nlohmann::json battle = Interrupted();
        nlohmann::json& turn = battle["turn"]["1"];
        turn["plays"] = {{{"card_uid", 3}, {"field_order", 2}, {"cooldown", 1}}};
        turn["actions"] = {{{"card_uid", 1},
                            {"skill_id", "0"},
                            {"targets", {-2}},
                            {"value", 11},
                            {"status", {{{"card_uid", -2}, {"status_flag", "health"}, {"value", 0}}}}}};
        battle["auto_play"] = nlohmann::json::array();
        battle["winner"] = true;
        battle["rewards"] = reply["battle_data"]["rewards"];
        reply["battle_data"] = battle;
        server_->ScriptReplies("playCard", {fixture::FixtureReply::Text(reply.dump())});
    }
};

TEST_F(ResumeBattleClient, InterruptedBattle_ResumesFromItsSnapshotAndPlaysToItsOutcome) {
    ServeInterruptedBattle();
    ScriptFinishingPlay();
    StartProcess();
    Listen();
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown("/V2Container/ResumeBattlePopup"); }));
    ASSERT_TRUE(engine::Ui::Click("/V2Container/ResumeBattlePopup/ActionButton"));
    ASSERT_TRUE(BootToFirstScreen());
    EXPECT_EQ(FirstScreen(), "CombatScreen");

    // The record stops on the player's turn after the snapshot.
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(1); }));
    const BoardSceneController& controller = *Controller();
    EXPECT_TRUE(controller.isResumeBattle);
    EXPECT_EQ(controller._combatData->BattleID, 900000000077);
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1"));
    EXPECT_THAT(Uids(controller.PlayerBoard), ElementsAre(1, 2));
    EXPECT_THAT(Uids(controller.OpponentBoard), ElementsAre(101));
    // The snapshot's hand, then the turn's draw.
    EXPECT_THAT(Uids(controller.PlayerHand), ElementsAre(3, 4, 5));
    // Field cards stand at their field-order positions: card 2 left of card 1.
    BoardView& view = *View();
    engine::GameObject* first = view.GetObjectByUID(1);
    engine::GameObject* second = view.GetObjectByUID(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(second->transform().position().x, first->transform().position().x);
    ASSERT_NE(view.GetObjectByUID(101), nullptr);
    // The leaders and the cards carry the snapshot's statuses.
    const auto health = [&view](int uid) {
        engine::GameObject* object = view.GetObjectByUID(uid);
        const ICombatEntity* entity = object ? object->GetComponent<ICombatEntity>() : nullptr;
        return entity ? entity->GetCombatStatus("health", "") : -1;
    };
    EXPECT_EQ(health(-1), 24);
    EXPECT_EQ(health(-2), 11);
    EXPECT_EQ(health(1), 7);
    EXPECT_EQ(health(101), 5);
    EXPECT_EQ(controller.Entities().at(1)->Status().at("health").StatusValue, 7);

    // The player plays card 3, as a drop on the board does.
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 3, 0, false);
    ASSERT_TRUE(RunUntil([this] { return LeftTheBattleFor("HomeScreen") || LeftTheBattleFor("MapScreen"); }, 20000));
    const auto plays = server_->RequestsFor("playCard");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].FormValue("battle_id"), "900000000077");
    EXPECT_EQ(plays[0].FormValue("card_uid"), "3");
    ASSERT_NE(Managers::Combat()->CombatData, nullptr);
    EXPECT_TRUE(Managers::Combat()->CombatData->IsWinner);
    EXPECT_EQ(Managers::Combat()->PrevBattleData, nullptr);
}

}  // namespace
