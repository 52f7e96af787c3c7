/*
 * Checks how a camera turns screen pixels into world points, and that rays and touches built on
 * this reach the right objects. The fixture's camera sets a scale of 100 pixels a unit, so the
 * expected numbers can be worked out by hand. The raycast test sends a ray from the screen centre
 * through boxes placed at known depths, and the last test taps a button by its screen position.
 * Both need the resolution that MakeCamera() sets, so it is called first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "support/EngineTest.h"

using engine::BoxCollider;
using engine::Camera;
using engine::GameObject;
using engine::Physics;
using engine::Vector2;
using engine::Vector3;

namespace {

class ProjectionTest : public testsupport::EngineTest {
  protected:
    // A camera at (1, 2, -10) on a 2000 x 1000 screen, 5 units each side of its centre up and down:
    // 100 pixels a unit.
    Camera& MakeCamera(const std::string& name = "Camera") {
        engine::Screen::SetResolution(2000, 1000);
        GameObject& object = GameObject::Create(name);
        object.transform().SetLocalPosition({1, 2, -10});
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(5);
        return camera;
    }
    // The position is local: under a parent, its scale applies to the place and the size of the
    // box.
    BoxCollider& MakeBox(const std::string& name, Vector3 at, Vector3 size = {2, 2, 0.5f},
                         GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent);
        object.transform().SetLocalPosition(at);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& hit : hits) out.push_back(hit.gameObject()->name());
        return out;
    }
};

// A failure in here is reported at these lines, so callers with several cases add a SCOPED_TRACE
// to show which one failed.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST_F(ProjectionTest, Camera_MapsScreenPointsToTheWorldAndBack) {
    Camera& camera = MakeCamera();
    EXPECT_EQ(camera.pixelWidth(), 2000);
    EXPECT_FLOAT_EQ(camera.pixelsPerMeter(), 100);
    const struct {
        Vector3 screen;
        Vector3 world;
    } cases[] = {
        {{1000, 500, 0}, {1, 2, -10}},   // the centre is the camera
        {{0, 0, 10}, {-9, -3, 0}},       // lower left, 10 units in front
        {{2000, 1000, 3}, {11, 7, -7}},  // upper right
        {{1250, 400, 50}, {3.5f, 1, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "," + std::to_string(c.screen.y));
        // World is the camera's place plus the distance from the screen centre over 100. For the
        // last case, x = 1 + 250 / 100 = 3.5, y = 2 - 100 / 100 = 1 and z = -10 + 50 = 40.
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
    const engine::Ray ray = camera.ScreenPointToRay({0, 1000});
    // The ray starts on the near clip plane, not at the camera, so distances along it are shorter
    // by that much.
    ExpectNear(ray.origin, {-9, 7, -10 + camera.nearClipPlane()});
    ExpectNear(ray.direction, {0, 0, 1});

    // The screen changes under a camera of its own size only when it has none.
    engine::Screen::SetResolution(1000, 500);
    // 500 pixels now cover the same 10 units of height, hence 50.
    EXPECT_FLOAT_EQ(camera.pixelsPerMeter(), 50);
    camera.SetPixelSize(400, 200);
    engine::Screen::SetResolution(3000, 1500);
    EXPECT_EQ(camera.pixelWidth(), 400);
    // The camera's own 200 pixels count, 200 / 10 = 20, and the new screen size no longer matters.
    EXPECT_FLOAT_EQ(camera.pixelsPerMeter(), 20);
}

TEST_F(ProjectionTest, Raycast_ReportsTheCollidersItEntersNearestFirst) {
    Camera& camera = MakeCamera();
    // Created out of depth order, so the result below shows real sorting. The disabled and the
    // inactive box stand at z = 0 and would come first if they counted.
    MakeBox("Far", {1, 2, 5});
    MakeBox("Near", {1.5f, 2, 1});
    MakeBox("Middle", {0.5f, 2.5f, 3});
    MakeBox("Beside", {4, 2, 2});
    MakeBox("Behind the camera", {1, 2, -20});
    MakeBox("Disabled", {1, 2, 0}).SetEnabled(false);
    MakeBox("Inactive", {1, 2, 0}).gameObject().SetActive(false);
    // A child box scaled with its parent: 0.25 x 2 = 0.5 wide around x = 1.
    GameObject& parent = GameObject::Create("Scaled");
    parent.transform().SetLocalScale({2, 2, 2});
    // In the world it stands at (1, 2, 4) with its front at z = 3.75, between Middle's front at
    // 2.75 and Far's at 4.75.
    MakeBox("Scaled child", {0.5f, 1, 2}, {0.25f, 0.25f, 0.25f}, &parent);

    const engine::Ray centre = camera.ScreenPointToRay({1000, 500});
    EXPECT_EQ(Names(Physics::RaycastAll(centre)),
              (std::vector<std::string>{"Near", "Middle", "Scaled child", "Far"}));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(centre, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Near");
    // The hit lies on the front face: the centre at z = 1 less half the depth of 0.5.
    ExpectNear(hit.point, {1, 2, 0.75f});
    EXPECT_NEAR(hit.distance, 0.75f + 10 - camera.nearClipPlane(), 1e-4);
    // Within a distance only; on a layer mask only.
    EXPECT_EQ(Names(Physics::RaycastAll(centre, 12.5f)), (std::vector<std::string>{"Near", "Middle"}));
    GameObject::FindByPath("/Middle")->SetLayer(9);
    EXPECT_EQ(Names(Physics::RaycastAll(centre, Physics::kInfinity, engine::LayerMask::Bit(9))),
              (std::vector<std::string>{"Middle"}));
    // A point beside every box hits none of them.
    EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay({1800, 900}), hit));
}

TEST_F(ProjectionTest, Widgets_TakeTouchesThroughTheCameraThatDrawsThem) {
    Camera& camera = MakeCamera();
    camera.gameObject().AddComponent<engine::UICamera>();
    GameObject& object = GameObject::Create("Button");
    object.transform().SetLocalPosition({3, 1, 0});
    auto& button = object.AddComponent<engine::Button>();
    // One unit is 100 pixels here, so the button covers x 1150 to 1250 and y 350 to 450 on the
    // screen.
    button.SetSize({1, 1});
    int clicks = 0;
    engine::Lifetime listeners;
    button.onClick.AddListener(listeners, [&clicks](Vector2) { ++clicks; });

    // The screen point of the button's centre: (3 - 1) * 100 + 1000, (1 - 2) * 100 + 500.
    engine().input().Tap({1200, 400});
    // A tap is spread over kTapFrames frames, so the click is counted only after they have run.
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 1);
    // Its world coordinates, taken as a screen point, are elsewhere.
    engine().input().Tap({3, 1});
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 1);
    // The driver aims through the camera too.
    ASSERT_TRUE(engine::Ui::Tap(object));
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(engine::UICamera::CameraFor(object), &camera);
}

}  // namespace
