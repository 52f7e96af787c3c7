// A slider away from the origin, as a row of a list places it: its handle stays between its
// markers when loaded, dragged and let go.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "support/EngineTest.h"
#include "ui/SliderBar.h"

namespace {

using engine::GameObject;

class SliderPlacementTest : public testsupport::EngineTest {};

TEST_F(SliderPlacementTest, SliderAwayFromTheOrigin_KeepsItsHandleBetweenItsMarkers) {
    // 800 x 600 pixels at 100 pixels a unit, looking at the origin.
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetPixelSize(800, 600);
    // Half the view height: 6 units over 600 pixels give 100 pixels a unit, and the view runs from
    // x -4 to 4.
    camera.SetOrthographicSize(3);

    GameObject& row = GameObject::Create("Row");
    // The offsets of row and slider add up to world x 3, so local and world x differ by 3 and
    // mixing them up would show in the checks below.
    row.transform().SetPosition({1.0f, 1.0f, 0});
    GameObject& root = GameObject::Create("Slider", &row);
    root.transform().SetLocalPosition({2.0f, 0, 0});
    auto& slider = root.AddComponent<SliderBar>();
    GameObject& low = GameObject::Create("Min", &root);
    low.transform().SetLocalPosition({-2, 0, 0});
    GameObject& high = GameObject::Create("Max", &root);
    high.transform().SetLocalPosition({2, 0, 0});
    GameObject& handle = GameObject::Create("Handle", &root);
    handle.transform().SetLocalPosition({0, 0.25f, 0});
    GameObject& container = GameObject::Create("Container", &root);
    container.AddComponent<engine::BoxCollider>().SetSize({4, 1, 1});
    slider.SliderContainer = container.handle();
    slider.MinTransform = low.handle();
    slider.MaxTransform = high.handle();
    slider.ValTransform = handle.handle();

    // Markers at world x 1 and 5.
    slider.LoadData(1, 0, 4, &camera);
    // Value 1 of 0 to 4 is a quarter of the way from 1 to 5, so world x is 2, and local x is 2 - 3
    // = -1.
    EXPECT_FLOAT_EQ(handle.transform().position().x, 2.0f);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().y, 0.25f) << "y as it was";

    const auto screen = [&camera](float x) {
        const engine::Vector3 p = camera.WorldToScreenPoint({x, 1.0f, 0});
        return engine::Vector2{p.x, p.y};
    };
    // Drags arrive in pixels: world x 2 is pixel 600. The pointer is at y 1 while the handle sits
    // at 1.25, and the handle follows it in x alone.
    slider.OnDragBegin(screen(2.0f));
    ASSERT_TRUE(slider.dragging());
    slider.OnDragMove(screen(4.0f));
    EXPECT_FLOAT_EQ(handle.transform().position().x, 4.0f);
    EXPECT_EQ(slider.Value, 3);
    // World x 9 is pixel 1300, outside the 800 pixel view, yet the drag goes on, and handle and
    // value both stop at their upper end.
    slider.OnDragMove(screen(9.0f));
    EXPECT_FLOAT_EQ(handle.transform().position().x, 5.0f) << "held at the upper marker";
    EXPECT_EQ(slider.Value, 4);
    slider.OnDragEnd();
    EXPECT_FLOAT_EQ(handle.transform().position().x, 5.0f);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().y, 0.25f);
}

}  // namespace
