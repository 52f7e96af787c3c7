// The phase loop and the plays: a play into a slot that a card of the same side holds takes that
// card off the side, as the board takes it off; a loop resumed while the player's play waits for
// its reply (a popup closed) waits on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "records/ServiceCombatCardMapData.h"

namespace boardtest {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using nlohmann::json;

json Play(int uid, int fieldOrder) {
    return {{"card_uid", uid}, {"field_order", fieldOrder}, {"cooldown", 0}};
}

json Slow(int uid) {
    return {{"card_uid", uid}, {"skill_id", "slow"}, {"targets", {-1}}};
}

std::vector<int> Uids(const std::vector<BoardSceneController::EntityPtr>& cards) {
    std::vector<int> uids;
    for (const auto& card : cards) uids.push_back(card ? card->CardUID : 0);
    return uids;
}

class BoardLoopPlays : public BoardLoopTest {};

TEST_F(BoardLoopPlays, APlayIntoAHeldSlotTakesTheCardThereOffItsSide) {
    for (const bool battlefield : {true, false}) {
        SCOPED_TRACE(battlefield ? "battlefield combos" : "slot combos");
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            json{{"user_data", {{"user_id", 100001}, {"battlefield_combos", battlefield ? 1 : 0}}}}.dump(), false));
        json record = Record({{"0", json::object()},
                              {"1", {{"draws", {1, 2}}, {"plays", {Play(1, 0)}}}},
                              {"2", {{"plays", {Play(101, 0)}}}},
                              {"3", {{"plays", {Play(2, -1)}}}},
                              {"4", {{"plays", {Play(102, -1)}}}},
                              {"5", {{"draws", {3}}, {"plays", {Play(3, 1)}}}},
                              // 103 takes 101's slot; a skill of 101 no longer finds it on the board.
                              {"6", {{"plays", {Play(103, 0)}}, {"actions", {Slow(101), Slow(102)}}}},
                              {"7", json::object()}});
        record["card_map"]["102"] = {{"unit_id", 101}, {"health", 6}, {"attack", 2}};
        record["card_map"]["103"] = {{"unit_id", 103}, {"health", 9}, {"attack", 5}};
        StartBattle(record);
        ASSERT_TRUE(StepUntil([this] { return PausedInPlay() && Controller()->_currentTurn == 7; }, 6000));

        const BoardSceneController& controller = *Controller();
        EXPECT_THAT(Uids(controller.PlayerBoard), ElementsAre(1, 3));
        EXPECT_THAT(Uids(controller.OpponentBoard), ElementsAre(102, 103));
        const RecordingBoardView& view = View();
        std::vector<std::string> actions;
        for (const std::string& call : view.Names())
            if (call.starts_with("CardAction")) actions.push_back(call.substr(0, call.find(" slow") + 5));
        EXPECT_THAT(actions, ElementsAre("CardAction 102 slow"));
        // The board holds the same cards in the same slots.
        std::vector<std::pair<int, int>> rows[2];
        for (const bool opponent : {false, true})
            for (const auto& [slot, card] : opponent ? view.oppBoard : view.playerBoard)
                rows[opponent].emplace_back(slot, card ? card->GetComponent<CardView>()->CardUID() : 0);
        EXPECT_THAT(rows[0], UnorderedElementsAre(std::pair{0, 1}, std::pair{1, 3}));
        EXPECT_THAT(rows[1], UnorderedElementsAre(std::pair{0, 103}, std::pair{1, 102}));
        EXPECT_EQ(view.GetObjectByUID(101), nullptr);
        EXPECT_EQ(view.GetObjectByUID(2), nullptr);
        log.Clear();
    }
}

TEST_F(BoardLoopPlays, APlayWaitingForItsReplyKeepsTheHandShutWhenTheLoopResumes) {
    StartBattle(Record({{"0", json::object()}, {"1", {{"draws", {1, 2, 3}}}}}));
    ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
    RecordingBoardView& view = View();
    ASSERT_TRUE(view.HandEnabled());
    // Without a server to tell, the play's reply never comes.
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 2, 0, false);
    ASSERT_FALSE(view.HandEnabled());
    StepFrames(120);
    Controller()->StartPhaseLoop();
    StepFrames(120);
    EXPECT_TRUE(PausedInPlay());
    EXPECT_FALSE(view.HandEnabled()) << "the card in flight cannot be played twice";
    EXPECT_FALSE(view.comboUIActive);
    EXPECT_TRUE(view._isCardBeingPlayed);
    EXPECT_EQ(view.GetObjectByUID(2), nullptr) << "still out of the hand";
    std::vector<std::string> plays;
    for (const std::string& call : view.Names())
        if (call.starts_with("PlayComboResultCard")) plays.push_back(call);
    EXPECT_THAT(plays, ElementsAre("PlayComboResultCard 2 0"));
}

}  // namespace
}  // namespace boardtest
