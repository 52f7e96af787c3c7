// A resumed battle's board from the record's snapshot: the field cards on each row at their
// positions, their statuses, all active, the player's hand dealt, and the playback going on from
// the snapshot's last turn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "records/ServiceCombatData.h"

namespace boardtest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using nlohmann::json;

std::vector<int> Uids(const std::vector<BoardSceneController::EntityPtr>& cards) {
    std::vector<int> uids;
    for (const auto& card : cards) uids.push_back(card->CardUID);
    return uids;
}

class BoardResume : public BoardLoopTest {
  protected:
    // An interrupted battle with one turn after the snapshot: attacker cards 1 and 2 on the field
    // (2 left of 1), the defender's 101; the attacker holds 3, the defender 102.
    static json Interrupted(bool playerAttacks) {
        json record = Record({{"1", {{"draws", {4}}}}});
        record["host_is_attacker"] = playerAttacks;
        record["card_map"]["4"] = {{"unit_id", 103}, {"health", 12}, {"attack", 4}};
        record["card_map"]["102"] = {{"unit_id", 101}, {"health", 10}, {"attack", 2}};
        // Units are keyed by uid + 1.
        record["state_data"] = {
            {"attacker_state",
             {{"field", {1, 2}},
              {"hidden_field_order", {{"1", "1"}, {"2", "0"}}},
              {"hand", {3}},
              {"health", 21},
              {"units", {{"2", {{"st", {{"fast", 0}}}}}, {"3", {{"st", {{"fast", 1}, {"health", 5}}}}}}}}},
            {"defender_state",
             {{"field", {101}},
              {"hidden_field_order", {{"101", "0"}}},
              {"hand", {102}},
              {"health", 17},
              {"units", {{"102", {{"st", {{"fast", 0}}}}}}}}}};
        return record;
    }

    void Resume(const json& record) {
        // As the start-up reply hands it to the battle manager.
        combat->PrevBattleJSON = record.dump();
        combat->ParsePreviousBattleData();
        LoadScene();
        AnnounceScreen();
    }
};

TEST_F(BoardResume, SnapshotCardsTakeTheirRowsAndPositionsThenTheHandIsDealt) {
    struct Case {
        bool playerAttacks;
        std::vector<int> playerBoard;
        std::vector<int> opponentBoard;
        std::vector<std::string> rebuild;
    };
    const Case cases[] = {
        {true,
         {1, 2},
         {101},
         {"BoardDrop", "ShowCardPlay 1 at 1", "ShowCardPlay 2 at 0", "ShowCardPlay 101 opponent at 0",
          "UpdateCardStatus 0: 1/wait", "UpdateCardStatus 0: 2/wait 2/health", "UpdateCardStatus 0: 101/wait",
          "activateCards 1 2 101", "DealCards 3"}},
        {false,
         {101},
         {1, 2},
         {"BoardDrop", "ShowCardPlay 1 opponent at 1", "ShowCardPlay 2 opponent at 0", "ShowCardPlay 101 at 0",
          "UpdateCardStatus 0: 1/wait", "UpdateCardStatus 0: 2/wait 2/health", "UpdateCardStatus 0: 101/wait",
          "activateCards 1 2 101", "DealCards 102"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerAttacks ? "the player attacks" : "the player defends");
        log.Clear();
        Resume(Interrupted(c.playerAttacks));
        // The one turn after the snapshot is the attacker's: the player waits on it when attacking;
        // when defending, the record ends on the opponent's turn and the loop leaves after it.
        ASSERT_TRUE(StepUntil([this] {
            return PausedInPlay() || Controller()->_currentPhase == BoardSceneController::TCombatPhase::Exit;
        }));
        const BoardSceneController& controller = *Controller();
        ASSERT_TRUE(controller.isResumeBattle);
        // A one-turn snapshot gets an empty turn 0 in front and plays from it.
        EXPECT_EQ(controller._combatData->resumeTurn, 0);
        EXPECT_EQ(controller._combatData->Turns.front()->Turn, 0);
        EXPECT_THAT(TurnLines(), ElementsAre("Turn: 1"));
        EXPECT_THAT(Uids(controller.PlayerBoard), ElementsAreArray(c.playerBoard));
        EXPECT_THAT(Uids(controller.OpponentBoard), ElementsAreArray(c.opponentBoard));
        const std::vector<std::string> names = View().Names();
        const auto drop = std::find(names.begin(), names.end(), "BoardDrop");
        const std::vector<std::string> rebuild(drop, drop + std::min<std::ptrdiff_t>(names.end() - drop,
                                                                                    c.rebuild.size()));
        EXPECT_THAT(rebuild, ElementsAreArray(c.rebuild));
        // The snapshot's statuses are the entities' own: card 2 waited one more turn, the attacker's.
        EXPECT_EQ(controller.Entities().at(2)->Status().at("wait").StatusValue, 0);
        EXPECT_EQ(controller.Entities().at(2)->Status().at("health").StatusValue, 5);
        ASSERT_FALSE(controller.PlayerHand.empty());
        EXPECT_EQ(controller.PlayerHand.front()->CardUID, c.playerAttacks ? 3 : 102);
    }
}

}  // namespace
}  // namespace boardtest
