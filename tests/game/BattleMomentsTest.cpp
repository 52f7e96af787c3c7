// The fixture battle's board moments in the running client, played by the autopilot: both
// leaders' speech bubbles with their messages, the losing leader's death, the winner's look and
// the sweep that clears the board before the results.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BattleFixture.h"
#include "battle/LeaderPortrait.h"
#include "campaign/MissionManager.h"
#include "engine/UiLabel.h"
#include "records/Card.h"
#include "state/PlayerManager.h"

namespace {

// Samples the board again and again while the autopilot plays the mission, because bubbles, faces
// and the sweep are passing states that no event here records. Note adds what it sees to the sets
// and the flag, and the test judges them only after the battle has been left. Sets suit this, as a
// state that lasts many frames is kept once.
class BattleMoments : public BattleFixture {
  protected:
    // Hides the base fixture's Note(const std::string&) in this class; the listeners set up by
    // Listen still call the base one.
    void Note() {
        const BoardView* board = View();
        const BoardSceneController* controller = Controller();
        // Neither exists before the battle's scene is up or after it has gone.
        if (!board || !controller) return;
        for (const auto& bubble : {board->PlayerCommanderMessage, board->OpponentCommanderMessage}) {
            if (!bubble || !bubble->activeInHierarchy()) continue;
            if (const auto* text = bubble->GetComponentInChildren<engine::Label>())
                spoken.insert(bubble->name() + ": " + text->text());
        }
        for (const auto& object : {board->PlayerPortrait, board->OpponentPortrait}) {
            const auto* portrait = object ? object->GetComponent<LeaderPortrait>() : nullptr;
            // Also keeps front() below from being called on an empty list.
            if (!portrait || !portrait->card() || portrait->requestedPictures().empty()) continue;
            const SpriteData& shown = portrait->requestedPictures().front();
            const std::string turn = " on turn " + std::to_string(controller->_currentTurn);
            // The turn is part of the entry, so a look in the wrong turn fails the test: the
            // opponent's victory picture on turn 4 is kept as "OpponentPortrait happy on turn 4".
            if (shown == portrait->card()->LeaderPictureVictoryFull()) looks.insert(object->name() + " happy" + turn);
            if (shown == portrait->card()->LeaderPictureDefeatFull()) looks.insert(object->name() + " sad" + turn);
        }
        if (controller->_currentPhase != BoardSceneController::TCombatPhase::Outcome) return;
        // Starts false for an empty player board, which would otherwise pass as swept without a
        // card having moved.
        bool cleared = !board->playerBoard.empty();
        for (const auto* row : {&board->playerBoard, &board->oppBoard})
            for (const auto& [slot, card] : *row)
                if (card && card->transform().localPosition().x > -5) cleared = false;
        // One cleared sample is enough, whatever the board looks like later.
        swept = swept || cleared;
    }

    std::set<std::string> spoken;
    std::set<std::string> looks;
    bool swept = false;
};

TEST_F(BattleMoments, FixtureBattle_LeadersSpeakTheLoserDiesAndTheBoardIsSweptBeforeTheResults) {
    Boot();
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil(
        [this] {
            // Sampled before LeftTheBattleFor, which may press the reward popup's exit in the same
            // step.
            Note();
            return LeftTheBattleFor("MapScreen");
        },
        30000));
    // Other lines may be spoken too; only these three are required.
    EXPECT_THAT(spoken, testing::IsSupersetOf({"OpponentCommanderMessage: You shall not pass the harbour!",
                                               "PlayerCommanderMessage: That one stung, but the harbour holds!",
                                               "PlayerCommanderMessage: For the harbour!"}));
    // The boast and the pain change a face for a while; the death and the victory stay.
    EXPECT_THAT(looks, testing::IsSupersetOf({"OpponentPortrait happy on turn 4", "PlayerPortrait sad on turn 6",
                                              "OpponentPortrait sad on turn 7", "PlayerPortrait happy on turn 7"}));
    EXPECT_TRUE(swept) << "every card left the board to the left";
}

}  // namespace
