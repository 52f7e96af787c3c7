// A mission battle of the running client against the fixture server: the record plays to the
// player's turn, the player's play and the autopilot's each go to the server, the extended records
// resume the same turn with the same entities, and the outcome leaves the combat screen. Refused
// plays, the battle requests' fields, a popup over the board, and the same battle twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "assets/SpriteManager.h"
#include "cardviews/CardInfoPopup.h"
#include "core/AbstractManagers.h"
#include "engine/HttpClient.h"
#include "engine/Ui.h"
#include "net/JSONObject.h"
#include "records/ServiceCombatCardMapData.h"
#include "responses/BattleResponses.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ::testing::IsEmpty;

using BattleEndToEnd = BattleFixture;

// Leaves out the requests whose timing is independent of the battle, and keeps the rest in their
// order so that a test can compare the sequence.
std::vector<std::string> BattleMessages(const std::vector<std::string>& messages) {
    std::vector<std::string> battle;
    for (const std::string& message : messages)
        // The guild chat's feed request (the player's join time) runs beside the battle.
        if (message != "recordEvent" && message != "setPlayerPrefs" && message != "getGuildFeed")
            battle.push_back(message);
    return battle;
}

// Follows one battle through both ways of playing: a combo given by the player on turn 5, then the
// autopilot's single card on turn 7, after which the record has its outcome and the screen
// changes.
TEST_F(BattleEndToEnd, MissionBattle_PlaysToThePlayersTurnSendsThePlaysAndLeavesAtTheOutcome) {
    Boot();
    // Drops what the boot sent, so that the request counts below start with the battle.
    server_->ClearRequests();
    // The battle's sheets, as the board's preload takes them.
    SpriteManager& sprites = *Managers::Sprite();
    // Loaded up front so that both images are known to be valid before the battle; otherwise the
    // last two checks, that they are gone afterwards, could pass without anything having been
    // released.
    for (const char* sheet : BoardSceneController::kSpriteSheets) sprites.LoadSpriteSheet(sheet);
    ASSERT_TRUE(sprites.isValidImage("battle_defend"));
    ASSERT_TRUE(sprites.isValidImage("hero_idle"));
    Managers::Mission()->StartMission(1);
    EXPECT_EQ(Managers::Mission()->LastMissionID(), 1);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
    ASSERT_EQ(server_->RequestsFor("startMission").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("startMission")[0].FormValue("mission_id"), "1");
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1", "Turn: 2", "Turn: 3", "Turn: 4", "Turn: 5"));

    BoardSceneController& controller = *Controller();
    BoardView& view = *View();
    EXPECT_TRUE(view.HandEnabled());
    ASSERT_NE(view.cardInfoPopup.get(), nullptr) << "the board keeps one card detail popup";
    EXPECT_TRUE(view.cardInfoPopup->DontDestroyOnHide);
    EXPECT_EQ(controller.PlayerUID(), -1);
    // Cards 1 and 2 are in this list and on the board as well: playing a card does not take it out
    // of PlayerHand.
    EXPECT_THAT(Uids(controller.PlayerHand), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(Uids(controller.PlayerBoard), ElementsAre(1, 2));
    EXPECT_THAT(Uids(controller.OpponentBoard), ElementsAre(102)) << "101 was killed on turn 3";
    EXPECT_EQ(view.GetObjectByUID(101), nullptr);
    ASSERT_NE(view.GetObjectByUID(4), nullptr);
    EXPECT_EQ(view.GetObjectByUID(4)->name(), "Card 4");
    EXPECT_EQ(controller.Entities().at(1)->Status().at("wait").StatusValue, 0);
    EXPECT_EQ(controller.Entities().at(2)->Status().at("wait").StatusValue, 1)
        << "slow 1 + 1, less one begin";
    // A copy of the map, since the reply to the play updates the controller's own; the objects of
    // turn 5 are compared with it afterwards.
    std::map<int, BoardSceneController::EntityPtr> held = controller.Entities();

    // The player's combo, as the board view reports it.
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 4, 5, false);
    // Checked before any frame has run: the hand closes within the broadcast itself, so no second
    // play can be made from it while the first is under way.
    EXPECT_FALSE(view.HandEnabled());
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
    auto plays = server_->RequestsFor("playCard");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].FormValue("host_id"), "100001");
    EXPECT_EQ(plays[0].FormValue("battle_id"), "900000000001");
    EXPECT_EQ(plays[0].FormValue("card_uid"), "4");
    EXPECT_EQ(plays[0].FormValue("card_uid2"), "5");
    // The comparison is by pointer, so an equal but newly built entity would fail. Killed entities
    // have to stay in the map too: card 2 dies on turn 6, and at() throws for a uid that is gone.
    for (const auto& [uid, entity] : held) {
        SCOPED_TRACE(uid);
        EXPECT_EQ(controller.Entities().at(uid), entity) << "the extended record keeps the entity objects";
    }
    EXPECT_THAT(Uids(controller.PlayerBoard), ElementsAre(1, 300)) << "2 was killed on turn 6";
    EXPECT_THAT(TurnLines(),
                ElementsAre("Turn: 1", "Turn: 2", "Turn: 3", "Turn: 4", "Turn: 5", "Turn: 6", "Turn: 7"));

    // The autopilot switched on while the play is awaited plays the server's suggestion, one card.
    Managers::Player()->SetAutoPilotSetting(true);
    // The loop already stands paused on turn 7, so it is started again for the new setting to take
    // effect on this turn.
    controller.StartPhaseLoop();
    ASSERT_TRUE(RunUntil([this] { return LeftTheBattleFor("MapScreen"); }));
    plays = server_->RequestsFor("playCard");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].FormValue("card_uid"), "3");
    // With a single card the second field is left out of the request altogether, not sent as 0.
    EXPECT_FALSE(plays[1].FormValue("card_uid2").has_value());
    // The tutorial's flag and the autopilot's play are in flight together: the server may take
    // either first.
    const std::vector<std::string> messages = BattleMessages(Messages());
    // The size has to be asserted first, because the ranges below reach to begin() + 2. The first
    // two messages have a fixed order; the last two are compared without one.
    ASSERT_EQ(messages.size(), 4u) << ::testing::PrintToString(messages);
    EXPECT_THAT(std::vector<std::string>(messages.begin(), messages.begin() + 2), ElementsAre("startMission", "playCard"));
    EXPECT_THAT(std::vector<std::string>(messages.begin() + 2, messages.end()),
                UnorderedElementsAre("setUserFlag", "playCard"));
    const CombatManager& combat = *Managers::Combat();
    // The manager keeps the finished record after the battle, so only IsInCombat() tells whether
    // one is running.
    ASSERT_NE(combat.CombatData, nullptr);
    EXPECT_TRUE(combat.CombatData->HasOutcome);
    EXPECT_TRUE(combat.CombatData->IsWinner);
    EXPECT_FALSE(combat.IsInCombat());
    EXPECT_THAT(scenes, ElementsAre("CombatScreen", "MapScreen")) << "the map: the fixture has no tutorial missions";
    EXPECT_FALSE(sprites.isValidImage("battle_defend")) << "the sheets go with the combat screen";
    EXPECT_FALSE(sprites.isValidImage("hero_idle"));
}

// A refusal must leave the battle exactly where it was: same record, same turn, hand open again,
// so that the player can simply play another card.
TEST_F(BattleEndToEnd, RefusedPlay_KeepsTheRecordAndEnablesTheHandAgain) {
    Boot();
    // Only one reply is scripted. The refusal uses it up, and the second play gets the fixture's
    // usual answer.
    server_->ScriptReplies("playCard",
                           {fixture::FixtureReply::Text(
                               R"({"result":false,"result_message":"That card is not in your hand"})")});
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
    BoardSceneController& controller = *Controller();
    // The controller and the manager each hold the record, so both are kept here and compared by
    // pointer; a refused reply may replace neither.
    const auto record = controller._combatData;
    const auto managerRecord = Managers::Combat()->CombatData;

    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 3, 0, false);
    EXPECT_FALSE(View()->HandEnabled());
    // The message and the hand are awaited separately, as they need not come in the same frame.
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown("/V2Container/MessagePopup"); }));
    ASSERT_TRUE(RunUntil([this] { return View()->HandEnabled(); }));
    EXPECT_EQ(controller._combatData, record);
    EXPECT_EQ(Managers::Combat()->CombatData, managerRecord);
    EXPECT_TRUE(PausedOnTurn(5));
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message"),
              "That card is not in your hand");

    // The next play goes through.
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 4, 5, false);
    EXPECT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
    EXPECT_EQ(server_->RequestsFor("playCard").size(), 2u);
}

// Calls the combat manager directly, past the board and its hand, to see which fields each request
// carries. The uids therefore need not belong to cards the player holds.
TEST_F(BattleEndToEnd, BattleRequests_CarryTheirFieldsAndThePlayModeOfTheMomentOfSending) {
    Boot();
    Managers::Mission()->StartMission(1);
    // Paused on the player's turn, the loop sends no plays of its own that would mix with the ones
    // counted below.
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
    CombatManager& combat = *Managers::Combat();
    struct Case {
        int uid1;
        int uid2;
        std::string cardUid;
        std::optional<std::string> cardUid2;
    };
    // A uid of 0 means no card, in either place. For 0 and 12 the request carries card_uid 12 and
    // no card_uid2, just as for 12 and 0; only two real uids, 12 and 15, fill both fields.
    for (const Case& c :
         {Case{0, 12, "12", std::nullopt}, Case{12, 0, "12", std::nullopt}, Case{12, 15, "12", "15"}}) {
        SCOPED_TRACE(std::to_string(c.uid1) + ", " + std::to_string(c.uid2));
        server_->ClearRequests();
        int replies = 0;
        combat.PlayCard(c.uid1, c.uid2, [&replies](PlayCardResponse&) { ++replies; });
        ASSERT_TRUE(RunUntil([&replies] { return replies == 1; }));
        const auto sent = server_->RequestsFor("playCard");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].FormValue("host_id"), "100001");
        EXPECT_EQ(sent[0].FormValue("battle_id"), "900000000001");
        EXPECT_EQ(sent[0].FormValue("card_uid"), c.cardUid);
        EXPECT_EQ(sent[0].FormValue("card_uid2"), c.cardUid2);
        EXPECT_FALSE(sent[0].FormValue("skip").has_value());
    }

    server_->ClearRequests();
    int replies = 0;
    // Neither of these two is waited for, so the setting changes right after they were issued. The
    // skip still has to go out as playCard, which shows that the message is chosen when the call
    // is made.
    combat.SkipPlayCard([&replies](PlayCardResponse&) { ++replies; });
    combat.ForfeitBattle([&replies](PlayCardResponse&) { ++replies; });
    // The player switches to battlefield combos: the next play takes the other message.
    auto user = nlohmann::json::parse(ReplyFile("init.d/10-player.json"))["user_data"];
    // The whole player record is taken from the boot reply and one field is changed, so the
    // dispatch alters nothing else about the player.
    user["battlefield_combos"] = 1;
    VyxCore::AbstractManagers::DispatchAPIResponse(
        *VyxCore::Data::JSONObject::FromText(nlohmann::json{{"user_data", user}}.dump(), false));
    combat.PlayCard(3, 0, [&replies](PlayCardResponse&) { ++replies; });
    // Counts the skip, the forfeit and the play together. The callbacks refer to the local
    // counter, so all three have to be back before the test ends.
    ASSERT_TRUE(RunUntil([&replies] { return replies == 3; }));
    const auto skip = server_->RequestsFor("playCard");
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_EQ(skip[0].FormValue("skip"), "True");
    EXPECT_FALSE(skip[0].FormValue("card_uid").has_value());
    ASSERT_EQ(server_->RequestsFor("forfeitBattle").size(), 1u);
    for (const char* field : {"host_id", "battle_id", "card_uid"})
        EXPECT_FALSE(server_->RequestsFor("forfeitBattle")[0].FormValue(field).has_value()) << field;
    const auto battlefield = server_->RequestsFor("playBattlefieldCard");
    ASSERT_EQ(battlefield.size(), 1u);
    EXPECT_EQ(battlefield[0].FormValue("card_uid"), "3");
    EXPECT_EQ(battlefield[0].FormValue("battle_id"), "900000000001");
}

// The popup opens in the middle of turn 2's draw phase. That phase may finish, but the next one
// must not do its work until the popup is closed.
TEST_F(BattleEndToEnd, Popup_HoldsTheLoopBetweenPhasesUntilItCloses) {
    nlohmann::json reply = StartMissionReply();
    // The player defends: the empty turn 2 waits a second after shifting the hand.
    reply["battle_data"]["host_is_attacker"] = false;
    // Turns 1 to 3 are empty, so the loop passes through them without a play, and the record ends
    // with turn 4, where it waits for the player. The single draw there gives the hand checked at
    // the end.
    reply["battle_data"]["turn"] = {{"0", nlohmann::json::object()},
                                    {"1", nlohmann::json::object()},
                                    {"2", nlohmann::json::object()},
                                    {"3", nlohmann::json::object()},
                                    {"4", {{"draws", {1}}}}};
    Boot();
    ScriptStartMission(reply);
    Managers::Mission()->StartMission(1);
    using Phase = BoardSceneController::TCombatPhase;
    // The controller is tested first because the board does not exist until the combat screen has
    // loaded. The draw phase of turn 2 is long enough for the popup to open within it.
    ASSERT_TRUE(RunUntil([this] {
        return Controller() && Controller()->_currentTurn == 2 && Controller()->_currentPhase == Phase::Draw;
    }));
    PopupManager& popups = *Managers::Popup();
    popups.Message("Hold on", {}, {}, 0, 0, 600, 208);
    ASSERT_TRUE(RunUntil([&popups] { return popups.popupIsOpen(); }));
    // The draw phase runs to its end; the prompt waits for the popup.
    for (int i = 0; i < 120; ++i) engine::Engine::Current().Step();
    // The phase value has already moved on to the prompt, yet the line for turn 2 has not
    // appeared: the hold comes before the phase's work, not before the change of phase.
    EXPECT_EQ(Controller()->_currentPhase, Phase::Prompt);
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1"));
    // Closing the popup is enough to go on; nothing restarts the loop. The lines checked below
    // show that no turn was skipped or announced twice.
    popups.HideTopPopup();
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(4); }));
    // The attacking player in the mission battle above has -1; as the defender the player has -2.
    EXPECT_EQ(Controller()->PlayerUID(), -2);
    EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1", "Turn: 2", "Turn: 3", "Turn: 4"));
    EXPECT_THAT(Uids(Controller()->PlayerHand), ElementsAre(1));
}

}  // namespace
