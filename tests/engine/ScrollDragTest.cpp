/*
 * Feeds touches to a horizontal scroll area one frame at a time and checks its offset, its
 * velocity and the events it sends. Touch, Drag and Fling make up the gestures: a touch is
 * injected and then stepped, so speed follows from the distance moved per frame. Offset and
 * content position mirror each other, with the content at minus the offset, and a change of either
 * one shows up in the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiButton.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::ScrollArea;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Without cameras touches are world points: the area spans x -500..500, y -50..50.
class ScrollDragTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        GameObject& object = GameObject::Create("Scroll");
        area = &object.AddComponent<ScrollArea>(engine::ScrollAxis::Horizontal);
        area->SetRect({-500, -50, 1000, 100});
        // Content of 3000 seen through 1000 leaves offsets from 0 to 2000, the range the tests
        // below count on.
        area->SetContentLength(3000);
        area->SetVisibleLength(1000);
        area->SetContent(&GameObject::Create("Content", &object));
        area->onBeginDrag.AddListener(
            listeners, [this](Vector2 p) { heard.push_back("begin " + std::to_string(int(p.x))); });
        area->onEndDrag.AddListener(
            listeners, [this](Vector2 p) { heard.push_back("end " + std::to_string(int(p.x))); });
    }
    void Touch(float x, TouchPhase phase) {
        engine().input().InjectTouch({0, {x, 0}, phase});
        Step();
    }
    // Pressed at 400 and dragged left 100 a frame to 0; then let go there.
    void Drag() {
        Touch(400, TouchPhase::Began);
        // Moves to 300, 200, 100 and 0: four frames, of which the first is used up by starting the
        // drag, so the offset ends at 300 and not at 400.
        for (float x = 300; x >= 0; x -= 100) Touch(x, TouchPhase::Moved);
    }
    void Fling() {
        Drag();
        Touch(0, TouchPhase::Ended);
    }
    float contentX() const { return area->content()->transform().localPosition().x; }

    ScrollArea* area = nullptr;
    engine::Lifetime listeners;
    std::vector<std::string> heard;
};

TEST_F(ScrollDragTest, Drag_MovesTheContentWithTheFingerAndGlidesOnAfterwards) {
    Drag();
    // The first move past the threshold starts the drag; the three after it move the content.
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 300"}));
    EXPECT_TRUE(area->isDragging());
    EXPECT_FLOAT_EQ(area->contentOffset(), 300);
    EXPECT_FLOAT_EQ(contentX(), -300);
    // Velocity has the sign of the content's motion: negative to the left, while the offset grows.
    EXPECT_LT(area->velocity(), -1000) << "the content was moving left fast";
    Touch(0, TouchPhase::Ended);
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 300", "end 0"}));

    float before = area->velocity();
    float offset = area->contentOffset();
    int frames = 0;
    // The cap of 600 frames keeps a glide that does not die out from hanging the test; the check
    // after the loop then fails.
    while (area->velocity() != 0 && frames < 600) {
        Step();
        ++frames;
        EXPECT_LT(std::fabs(area->velocity()), std::fabs(before));
        EXPECT_GE(area->contentOffset(), offset) << "it glides on the way it went";
        before = area->velocity();
        offset = area->contentOffset();
    }
    EXPECT_EQ(area->velocity(), 0);
    EXPECT_GT(area->contentOffset(), 300);
    EXPECT_FLOAT_EQ(contentX(), -area->contentOffset());
}

TEST_F(ScrollDragTest, Drag_StopsAtTheEndsOnAPressAndWithoutInertia) {
    Fling();
    Touch(200, TouchPhase::Began);
    EXPECT_EQ(area->velocity(), 0) << "a press stops the glide";
    Touch(200, TouchPhase::Ended);

    area->SetInertia(false);
    Fling();
    const float offset = area->contentOffset();
    StepFrames(5);
    EXPECT_EQ(area->velocity(), 0);
    EXPECT_FLOAT_EQ(area->contentOffset(), offset);

    area->SetInertia(true);
    // 100 short of the end, so a drag worth 300 would reach 2200 if nothing held it.
    area->ScrollTo(1900);
    Fling();
    EXPECT_FLOAT_EQ(area->contentOffset(), 2000) << "clamped at the end";
    EXPECT_EQ(area->velocity(), 0);
}

TEST_F(ScrollDragTest, Content_MovedFromOutsideIsReadBackAsTheOffset) {
    std::vector<float> values;
    area->onScroll.AddListener(listeners, [&values](float v) { values.push_back(v); });
    area->content()->transform().SetLocalPosition({-1000, 0, 0});
    Step();
    EXPECT_FLOAT_EQ(area->contentOffset(), 1000);
    // onScroll passes the offset as a share of the range: 1000 / 2000 = 0.5.
    EXPECT_EQ(values, std::vector<float>{0.5f});
    Step();
    EXPECT_EQ(values.size(), 1u) << "read once";
}

TEST_F(ScrollDragTest, Press_IsTheAreasUnderItsOwnWidgetsOnlyAndWhileDraggable) {
    // A button of the area's own content does not keep the drag from the area.
    GameObject& child = GameObject::Create("Button", area->content());
    child.AddComponent<engine::Button>().SetSize({200, 100});
    child.transform().SetLocalPosition({350, 0, 0});
    // Makes sure that the press at 400 really lands on the button; otherwise the drag would prove
    // nothing about it.
    ASSERT_EQ(engine::Widget::TopmostAt({400, 0}), child.GetComponent<engine::Widget>());
    Drag();
    EXPECT_FLOAT_EQ(area->contentOffset(), 300);
    Touch(0, TouchPhase::Ended);
    // Ends the glide left by the release, which would go on changing the offset in later frames.
    area->SetVelocity(0);

    // A blocker of another part of the screen does.
    GameObject& overlay = GameObject::Create("Overlay");
    auto& blocker = overlay.AddComponent<engine::SpriteView>("");
    blocker.SetSize({5000, 5000});
    blocker.SetRaycastTarget(true);
    // Clears the offset left by the drag above, so that 0 afterwards means the blocked fling moved
    // nothing.
    area->ScrollTo(0);
    Fling();
    EXPECT_FLOAT_EQ(area->contentOffset(), 0);
    // The overlay must go first, or it would block the fling below and hide whether SetDraggable
    // works.
    engine::DestroyImmediate(&overlay);

    area->SetDraggable(false);
    Fling();
    EXPECT_FLOAT_EQ(area->contentOffset(), 0);
}

}  // namespace
