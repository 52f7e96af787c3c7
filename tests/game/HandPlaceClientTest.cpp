// Where the running client's board puts the hand: its main camera comes with the scene-loaded hook,
// after the board is built, and the hand still ends up in the screen's free zone.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "engine/Camera.h"
#include "engine/Transform.h"

namespace {

class HandPlaceClient : public BattleFixture {};

TEST_F(HandPlaceClient, TheHandSitsAtItsOptimalPlaceOnceTheBattleIsShown) {
    Boot();
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(1) || PausedInPlay(); }));
    ASSERT_NE(engine::Camera::main(), nullptr);
    BoardView* view = View();
    ASSERT_NE(view, nullptr);
    const engine::Vector3 at = view->CardsInHandContainer->transform().position();
    const engine::Vector3 optimal = BoardView::GetOptimalHandPosition(at);
    EXPECT_NEAR(at.x, optimal.x, 1e-4f);
    // Built at the board's centre line; the free zone of the 16:9 screen lies to its left.
    EXPECT_LT(at.x, -1.0f) << "the hand was not moved into the free zone";
    EXPECT_NEAR(at.y, -2.7f, 1e-4f);
    EXPECT_NEAR(at.z, -1.0f, 1e-4f);
}

}  // namespace
