#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiScrollArea.h"
#include "engine/UiScrollbar.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::TouchPhase;

namespace {

class UiScrollbarTest : public testsupport::EngineTest {
  protected:
    void Touch(float x, TouchPhase phase) {
        engine().input().InjectTouch({0, {x, 0}, phase});
        Step();
    }
    engine::Lifetime listeners;
};

TEST_F(UiScrollbarTest, ScrollArea_ReportsTheDirectionOfItsLatestMoveWhateverMovedIt) {
    auto& area = GameObject::Create("List").AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetContentLength(1000);
    area.SetVisibleLength(200);
    EXPECT_FALSE(area.isMovingRight());
    EXPECT_FALSE(area.isMovingLeft());

    area.ScrollTo(300, false);
    EXPECT_TRUE(area.isMovingRight());
    EXPECT_FALSE(area.isMovingLeft());
    area.SetValue(0.1f);
    EXPECT_TRUE(area.isMovingLeft());
    // A longer content keeps the offset, so nothing moved.
    area.SetContentLength(2000);
    EXPECT_TRUE(area.isMovingLeft());
    area.SetValue(area.value());
    EXPECT_TRUE(area.isMovingLeft()) << "no change is no movement";

    // A content moved from outside (a tween) counts as well.
    GameObject& content = GameObject::Create("Content", &area.gameObject());
    area.SetContent(&content);
    content.transform().SetLocalPosition({-500, 0, 0});
    Step();
    EXPECT_TRUE(area.isMovingRight());
}

TEST_F(UiScrollbarTest, Scrollbar_FollowsItsHeldThumbAndSetsSilently) {
    GameObject& object = GameObject::Create("Bar");
    auto& bar = object.AddComponent<engine::Scrollbar>();
    bar.SetRect({-100, -10, 200, 20});
    GameObject& thumb = GameObject::Create("Thumb", &object);
    bar.SetThumb(&thumb);
    std::vector<float> heard;
    bar.onScroll.AddListener(listeners, [&](float p) { heard.push_back(p); });

    bar.SetPercent(0.25f, false);
    EXPECT_FLOAT_EQ(bar.percent(), 0.25f);
    EXPECT_FLOAT_EQ(thumb.transform().localPosition().x, -50);
    bar.SetPercent(7);
    EXPECT_FLOAT_EQ(bar.percent(), 1);
    EXPECT_EQ(heard, (std::vector<float>{1}));

    heard.clear();
    Touch(0, TouchPhase::Began);
    EXPECT_TRUE(bar.isThumbHeld());
    Touch(50, TouchPhase::Moved);
    // Past the end the percent stays at the end.
    Touch(400, TouchPhase::Moved);
    EXPECT_TRUE(bar.isThumbHeld());
    Touch(400, TouchPhase::Ended);
    EXPECT_FALSE(bar.isThumbHeld());
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.75f, 1}));
    EXPECT_EQ(bar.Describe(), "Scrollbar 1.00");
}

}  // namespace
