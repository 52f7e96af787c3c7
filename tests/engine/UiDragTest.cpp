// A held press: the button's per-input update with the finger's screen point and movement, a
// container that takes its children's presses, and the drag item that makes an object follow the
// finger. No camera draws these objects, so screen points are world points.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiButton.h"
#include "engine/UiDragItem.h"
#include "support/EngineTest.h"

using engine::Button;
using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;

namespace {

class UiDragTest : public testsupport::EngineTest {
  protected:
    void Touch(Vector2 at, TouchPhase phase) {
        engine().input().InjectTouch({0, at, phase});
        Step();
    }
    engine::Lifetime listeners;
};

TEST_F(UiDragTest, InputUpdate_FollowsTheHeldFingerUntilTheRelease) {
    GameObject& object = GameObject::Create("Strip");
    auto& button = object.AddComponent<Button>();
    button.SetSize({100, 100});
    struct Seen {
        Vector2 position, movement;
    };
    std::vector<Seen> seen;
    button.onInputUpdate.AddListener(listeners, [&seen](Vector2 p, Vector2 m) { seen.push_back({p, m}); });

    Touch({10, 10}, TouchPhase::Began);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(button.touchPosition(), (Vector2{10, 10}));
    EXPECT_EQ(button.touchMovement(), (Vector2{}));
    Touch({25, 5}, TouchPhase::Moved);
    Touch({25, 5}, TouchPhase::Stationary);
    // Off the button the press still lasts.
    Touch({200, 5}, TouchPhase::Moved);
    Touch({210, 5}, TouchPhase::Ended);
    Touch({0, 0}, TouchPhase::Began);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].position, (Vector2{25, 5}));
    EXPECT_EQ(seen[0].movement, (Vector2{15, -5}));
    EXPECT_EQ(seen[1].movement, (Vector2{}));
    EXPECT_EQ(seen[2].movement, (Vector2{175, 0}));
}

TEST_F(UiDragTest, PressesFromChildren_PressTheContainerBesideTheChild) {
    for (bool take : {false, true}) {
        SCOPED_TRACE(take);
        GameObject& strip = GameObject::Create("Strip");
        auto& container = strip.AddComponent<Button>();
        container.SetSize({100, 100});
        container.SetPressesFromChildren(take);
        GameObject& card = GameObject::Create("Card", &strip);
        card.transform().SetLocalPosition({300, 0, 0});
        auto& child = card.AddComponent<Button>();
        child.SetSize({50, 50});
        int containerClicks = 0, childClicks = 0;
        container.onClick.AddListener(listeners, [&](Vector2) { ++containerClicks; });
        child.onClick.AddListener(listeners, [&](Vector2) { ++childClicks; });

        Touch({300, 0}, TouchPhase::Began);
        EXPECT_EQ(container.isPressed(), take);
        EXPECT_TRUE(child.isPressed());
        Touch({300, 0}, TouchPhase::Ended);
        EXPECT_EQ(containerClicks, take ? 1 : 0);
        EXPECT_EQ(childClicks, 1);
        engine::DestroyImmediate(&strip);
    }
}

TEST_F(UiDragTest, DragItem_MovesItsObjectByTheFingersMovementOnlyWhileEnabledAndDown) {
    GameObject& card = GameObject::Create("Card");
    card.transform().SetPosition({5, 5, -0.5f});
    auto& drag = card.AddComponent<engine::DragItem>();
    drag.SetEnabled(false);

    Touch({0, 0}, TouchPhase::Began);
    Touch({10, 0}, TouchPhase::Moved);
    EXPECT_EQ(card.transform().position(), (engine::Vector3{5, 5, -0.5f}));
    // Enabled mid-press: it takes the finger from where it is now.
    drag.SetEnabled(true);
    Touch({10, 0}, TouchPhase::Stationary);
    EXPECT_EQ(card.transform().position(), (engine::Vector3{5, 5, -0.5f}));
    Touch({14, 3}, TouchPhase::Moved);
    EXPECT_EQ(card.transform().position(), (engine::Vector3{9, 8, -0.5f}));
    Touch({20, 3}, TouchPhase::Ended);
    Touch({50, 50}, TouchPhase::Began);
    Touch({60, 50}, TouchPhase::Moved);
    EXPECT_EQ(card.transform().position(), (engine::Vector3{19, 8, -0.5f}));
    Touch({60, 50}, TouchPhase::Ended);
    drag.SetEnabled(false);
    Touch({0, 0}, TouchPhase::Began);
    Touch({30, 0}, TouchPhase::Moved);
    EXPECT_EQ(card.transform().position(), (engine::Vector3{19, 8, -0.5f}));
}

}  // namespace
