// The fixture battle in the running client, played by the autopilot: the player's plays fly into
// the play slot the board builds, the opponent's cards fly from their deck to its result card and
// hover there, and every played card lands with its dust before it rests in its slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BattleFixture.h"
#include "cardviews/CardView.h"
#include "state/PlayerManager.h"
#include "support/AudioHeard.h"

namespace {

class BoardPlayClient : public BattleFixture {};

TEST_F(BoardPlayClient, FixtureBattle_PlaysGoThroughThePlaySlotAndLandWithTheirDust) {
    Boot();
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    std::set<int> ownShown, opponentAtResult, landed;
    bool dust = false, rareDrop = false;
    bool opponentAtOrigin = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const BoardView* board = View();
            if (!board || !board->PlayUI || !board->PlayResultCard) return LeftTheBattleFor("HomeScreen");
            const CardView& result = *board->PlayResultCard;
            if (board->PlayUI->activeSelf() && result.gameObject().activeSelf())
                ownShown.insert(result.CardUID());
            const engine::Vector3 slot = result.gameObject().transform().position();
            for (const auto& [position, held] : board->oppBoard) {
                if (!held) continue;
                const engine::Vector3 at = held->transform().position();
                const CardView* face = held->GetComponent<CardView>();
                if (!face || std::abs(at.z + 5) > 1e-3f) continue;
                // Hovering: up to 0.1 over the place it flew to.
                if (std::abs(at.x - slot.x) < 1e-3f && at.y >= slot.y - 1e-3f &&
                    at.y <= slot.y + 0.1f + 1e-3f)
                    opponentAtResult.insert(face->CardUID());
                if (std::abs(at.x) < 1e-3f && std::abs(at.y) < 0.1f + 1e-3f && slot.y > 0.15f)
                    opponentAtOrigin = true;
            }
            for (const auto* row : {&board->playerBoard, &board->oppBoard})
                for (const auto& [position, held] : *row)
                    if (const CardView* face = held ? held->GetComponent<CardView>() : nullptr)
                        if (held->transform().localPosition() ==
                            BoardView::CardOnBoardPosition(position, row == &board->oppBoard))
                            landed.insert(face->CardUID());
            for (const engine::GameObject* child : board->CardsOnBoardContainer->Children())
                if (child->name() == "FXLandingDust")
                    dust = true;
                else if (child->name() == "rare_cardDrop")
                    rareDrop = true;
            return LeftTheBattleFor("HomeScreen");
        },
        30000));
    EXPECT_FALSE(ownShown.empty()) << "the player's play shows in the result slot";
    EXPECT_FALSE(opponentAtResult.empty()) << "the opponent's card hovers at the result card";
    EXPECT_FALSE(opponentAtOrigin) << "not at the board's origin";
    EXPECT_TRUE(dust);
    // The record plays commons and rares.
    EXPECT_TRUE(rareDrop);
    const std::vector<std::string> heard = testsupport::ClipsHeard("");
    for (const char* sound : {"Basic_Drop", "Rare_Drop"})
        EXPECT_THAT(heard, testing::Contains(sound)) << sound;
    EXPECT_GE(landed.size(), 2u);
    EXPECT_FALSE(log.Contains("data inconsistency"));
}

}  // namespace
