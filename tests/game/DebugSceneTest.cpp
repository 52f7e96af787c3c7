// The developers' render test scene: each test fills it with a thousand objects, a second run
// replaces the first, and children whose index is a multiple of 17 stand still.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "game/DebugSceneController.h"
#include "support/EngineTest.h"

namespace {

// Loads the scene afresh for a test and gives access to its controller.
class DebugScene : public testsupport::EngineTest {
  protected:
    // The scene has to be registered before it can be loaded by name. The controller is looked up
    // again after each step, and null comes back if it never appears, so callers check the result.
    DebugSceneController* Load() {
        DebugSceneController::RegisterScene();
        engine::SceneManager::LoadScene(DebugSceneController::kSceneName);
        DebugSceneController* controller = nullptr;
        StepUntil([&controller] {
            controller = engine::GameObject::FindObjectOfType<DebugSceneController>();
            return controller != nullptr;
        });
        return controller;
    }
};

TEST_F(DebugScene, EachTestKeepsAThousandObjectsAndEverySeventeenthStandsStill) {
    DebugSceneController* controller = Load();
    ASSERT_NE(controller, nullptr);
    using Test = void (DebugSceneController::*)();
    // The canvas flag tells which of the two parents the test fills, and so also the scale of its
    // movement.
    struct Case {
        const char* name;
        Test test;
        bool canvas;
    };
    for (const Case& c : {Case{"sprites", &DebugSceneController::TestSprite, false},
                          Case{"interface images", &DebugSceneController::TestCanvas, true},
                          Case{"card meshes", &DebugSceneController::Test3D, false}}) {
        SCOPED_TRACE(c.name);
        (controller->*c.test)();
        (controller->*c.test)();
        engine::GameObject& parent = c.canvas ? *controller->MainCanvas : *controller->Main3D;
        engine::GameObject& other = c.canvas ? *controller->Main3D : *controller->MainCanvas;
        ASSERT_EQ(parent.childCount(), 1000u) << "a second run replaces the first";
        // The parent not in use must be empty too: when the canvas case follows the sprites, their
        // thousand objects have to be gone from Main3D.
        EXPECT_EQ(other.childCount(), 0u);
        // 34 is 2 * 17, so that child stands still, while 7 is no multiple of 17 and moves.
        const engine::Vector3 still = parent.GetChild(34)->transform().localPosition();
        const engine::Vector3 moving = parent.GetChild(7)->transform().localPosition();
        StepFrames(30);
        EXPECT_EQ(parent.GetChild(34)->transform().localPosition().x, still.x);
        EXPECT_EQ(parent.GetChild(34)->transform().localPosition().y, still.y);
        // Child 7 goes along (-1, 0, 0) at 7/30 units (times 100 on the canvas) a second.
        const float expected = 7.0f / 30.0f * 0.5f * (c.canvas ? 100.0f : 1.0f);
        // Half a second gives 7/30 * 0.5, about 0.117 units, or 11.7 on the canvas. The child
        // moves towards negative x, so the old position minus the new one is positive.
        EXPECT_NEAR(moving.x - parent.GetChild(7)->transform().localPosition().x, expected, expected * 0.01f);
    }
    controller->Cleanup();
    EXPECT_EQ(controller->Main3D->childCount(), 0u);
    EXPECT_EQ(controller->MainCanvas->childCount(), 0u);
}

}  // namespace
