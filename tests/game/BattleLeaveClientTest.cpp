// Leaving a battle in the running client against the fixture server: an arena battle's next-battle
// choice asks the server for the next fight and reloads the board with the new record, a refused
// next fight leaves for the arena with the server's message, and a mission battle returns to the
// map with its parameters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "FixtureReplies.h"
#include "arena/ArenaManager.h"
#include "engine/UiLabel.h"
#include "records/ServiceOpponentData.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class BattleLeaveClient : public BattleFixture {
  protected:
    // The fixture's arena battle with its own battle id.
    static std::string ArenaReply(long long battleID) {
        nlohmann::json reply = nlohmann::json::parse(ReplyFile("startHuntingBattle.json"));
        reply["battle_data"]["battle_id"] = battleID;
        return reply.dump();
    }
    // The reward popup's button, once it shows; false before.
    static bool Press(const char* button) {
        for (RewardPopupNormalBattle* popup :
             engine::GameObject::FindObjectsOfType<RewardPopupNormalBattle>()) {
            if (!popup->IsVisible()) continue;
            engine::GameObject* object = popup->gameObject().Find(button);
            if (!object || !object->activeInHierarchy()) continue;
            auto* clickable = object->GetComponent<engine::Button>();
            return clickable && clickable->Click();
        }
        return false;
    }
    // Steps until the button could be pressed, and presses it once.
    bool PressOnce(const char* button) {
        bool pressed = false;
        return RunUntil([&pressed, button] { return pressed || (pressed = Press(button)); });
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->Message) texts.push_back(message->Message->text());
        return texts;
    }
    long long BoardBattleID() const {
        const BoardSceneController* controller = Controller();
        return controller && controller->_combatData ? controller->_combatData->BattleID : 0;
    }
};

TEST_F(BattleLeaveClient, ArenaNextBattle_ReloadsTheBoardWithTheNewRecord_AndARefusalLeavesForTheArena) {
    Boot();
    ArenaManager& arena = *Managers::Arena();
    ASSERT_NE(arena.PVPOpponent(), nullptr) << "the opponent of the \"init\" reply";
    server_->ScriptReplies("startHuntingBattle",
                           {fixture::FixtureReply::Text(ArenaReply(900000000002)),
                            fixture::FixtureReply::Text(ArenaReply(900000000012)),
                            fixture::FixtureReply::Text(
                                nlohmann::json::parse(ReplyFile("startHuntingBattle-refused.json")).dump())});
    ASSERT_TRUE(arena.StartArenaBattle(std::function<void(StartArenaBattleResponse&)>()));
    ASSERT_TRUE(RunUntil([this] {
        return BoardBattleID() == 900000000002 &&
               Controller()->_currentPhase == BoardSceneController::TCombatPhase::Exit;
    }));
    ASSERT_EQ(server_->RequestsFor("startHuntingBattle").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("startHuntingBattle")[0].FormValue("target_user_id"), "100077");

    // The reward popup offers the next fight; the board comes again with the next record.
    ASSERT_TRUE(PressOnce("NextBattleContainer/NextBattleButton"));
    ASSERT_TRUE(RunUntil([this] { return BoardBattleID() == 900000000012; }));
    ASSERT_EQ(server_->RequestsFor("startHuntingBattle").size(), 2u);
    EXPECT_EQ(server_->RequestsFor("startHuntingBattle")[1].FormValue("target_user_id"), "100077");
    EXPECT_THAT(scenes, ElementsAre("CombatScreen", "CombatScreen"));

    // Again: refused this time, so the battle is left for the arena with the server's word.
    ASSERT_TRUE(PressOnce("NextBattleContainer/NextBattleButton"));
    bool seenMessage = false;
    ASSERT_TRUE(RunUntil([this, &seenMessage] {
        for (const std::string& text : MessageTexts())
            seenMessage = seenMessage || text == "Not enough stamina";
        return scenes.size() == 3 && Controller() == nullptr;
    }));
    EXPECT_TRUE(seenMessage) << "the server's word, while the arena loads";
    EXPECT_EQ(scenes.back(), "PvPScreen");
    for (Popup* popup : Managers::Popup()->visiblePopups())
        EXPECT_EQ(dynamic_cast<LoadingPopup*>(popup), nullptr) << "the loading popup went";
    EXPECT_EQ(server_->RequestsFor("startHuntingBattle").size(), 3u);
}

TEST_F(BattleLeaveClient, MissionBattle_ReturnsToTheMapWithTheMissionAndAFollowUp) {
    // The mission's reply brings a quest that makes the shop a follow-up.
    nlohmann::json reply = StartMissionReply();
    nlohmann::json quest = MergedInitJson()["user_achievements"][0];
    quest["id"] = 1001;
    reply["user_achievements"] = nlohmann::json::array({quest});
    ScriptStartMission(reply);
    Boot();
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return LeftTheBattleFor("MapScreen"); }, 20000));
    // The player's coins pay for the catalogue's coin crate, so the shop comes before the upgrade
    // the reward's card offers.
    const std::map<std::string, std::string> expected = {
        {"PARAM_MISSION_ID", "1"}, {"POPUP_PROMPT", "SHOP_PROMPT"}, {"COMBAT_WON", "won"}};
    EXPECT_EQ(*Managers::Screen()->ScreenParams(), expected);
}

}  // namespace
