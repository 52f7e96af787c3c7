/*
 * Drives a carousel of buttons and an on-screen keyboard helper through a simulated engine, one
 * frame at a time. The carousel tests inject touches or move the scroll content, step a frame,
 * then read back where the buttons stand, which can be pressed and whether a snap is pending or
 * running. The keyboard tests record the callbacks as text in one list, so their order is checked
 * along with their arguments. The keyboard helper is polled: the tests call its Update by hand
 * after typing, submitting or letting time pass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ButtonScroller.h"
#include "core/KeyboardUtil.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/Tween.h"
#include "engine/UiCanvasGroup.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// A carousel on a canvas 1000 wide (slots 250 apart), without cameras: touches are world points.
// Seven configured buttons mark slots 0..6: two placeholders, then B0..B4. Slot j stands at
// (100 j - 300, 10 j), scaled 1 + j / 10, with transparency j / 10 and its text's 1 - j / 10.
class ButtonScrollerTest : public testsupport::EngineTest {
  protected:
    // The container and the button list are filled in before Initialize, which works from them:
    // seven configured buttons go in and the five real ones remain.
    void SetUp() override {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::CanvasGroup>().SetSize({1000, 600});
        GameObject& carousel = GameObject::Create("Carousel", &canvas);
        area = &carousel.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        area->SetSize({1000, 600});
        area->SetVisibleLength(1000);
        area->SetContent(&GameObject::Create("Content", &carousel));
        scroller = &carousel.AddComponent<ButtonScroller>();
        GameObject& container = GameObject::Create("Buttons", &carousel);
        scroller->ButtonsContainer = &container;
        for (int j = 0; j < 7; ++j) {
            const float f = static_cast<float>(j);
            GameObject& b = GameObject::Create(
                j < 2 ? ButtonScroller::kPlaceholderName : "B" + std::to_string(j - 2), &container);
            b.transform().SetLocalPosition({100 * f - 300, 10 * f, 0});
            b.transform().SetLocalScale({1 + f / 10, 1 + f / 10, 1});
            b.AddComponent<engine::CanvasGroup>().SetAlpha(f / 10);
            scroller->Buttons.push_back(&b.AddComponent<engine::Button>());
            GameObject::Create(ButtonScroller::kTextName, &b)
                .AddComponent<engine::CanvasGroup>()
                .SetAlpha(1 - f / 10);
        }
        scroller->Initialize();
        Step();
    }
    engine::GameObject& content() const { return *area->content(); }
    // Indices count the real buttons only, so 0 is B0, and come out in rising order, ready to
    // compare with a literal list.
    std::vector<int> Pressable() const {
        std::vector<int> out;
        for (std::size_t i = 0; i < scroller->buttons().size(); ++i)
            if (scroller->buttons()[i]->interactable()) out.push_back(static_cast<int>(i));
        return out;
    }
    // One frame per event, so that each phase is seen on its own and the distance between two
    // moves becomes a speed.
    void Touch(float x, TouchPhase phase) {
        engine().input().InjectTouch({0, {x, 0}, phase});
        Step();
    }
    // Pressed at 400 and dragged left 20 a frame three times past the threshold, then let go.
    void Fling() {
        Touch(400, TouchPhase::Began);
        for (float x = 380; x >= 320; x -= 20) Touch(x, TouchPhase::Moved);
        EXPECT_TRUE(scroller->isDragging());
        EXPECT_TRUE(Pressable().empty()) << "nothing can be pressed while dragging";
        // Let go where the last move ended, so the release itself adds no travel.
        Touch(320, TouchPhase::Ended);
    }

    engine::ScrollArea* area = nullptr;
    ButtonScroller* scroller = nullptr;
};

TEST_F(ButtonScrollerTest, Slots_PlaceTheRealButtonsAtRestAndMidScroll) {
    EXPECT_EQ(scroller->buttons().size(), 5u);
    EXPECT_EQ(GameObject::FindByPath("/Canvas/Carousel/Buttons/TempButton", true), nullptr)
        << "placeholders gone";
    EXPECT_FLOAT_EQ(scroller->proxyItemWidth(), 250);
    EXPECT_EQ(scroller->ButtonsContainer->transform().localPosition(), Vector3(300, 0, 0));
    // Five buttons are four steps of 250 apart, so the content can travel 1000 beyond the visible
    // length and bring the last button to slot 2, where the first one rests.
    EXPECT_FLOAT_EQ(area->contentLength(), 1000 + 250 * 4);

    // The rows fit slot = i + 2 + x / 250 for button i, held at 0 from below, with a button
    // pressable while its slot rounds to 2, 3 or 4. At x = -150 the slots are 1.4, 2.4, 3.4, 4.4
    // and 5.4, which leaves buttons 1, 2 and 3.
    const struct {
        float x;
        float slot0;  // where button 0 stands, as a slot (fractions between two)
        std::vector<int> pressable;
    } cases[] = {
        {0, 2, {0, 1, 2}},        // at rest: button i in slot i + 2
        {-125, 1.5f, {0, 1, 2}},  // halfway: the nearer slot is the next one
        {-150, 1.4f, {1, 2, 3}}, {-250, 1, {1, 2, 3}},
        {-1000, 0, {4}},  // at the end the first buttons pile up in slot 0
        {125, 2.5f, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        content().transform().SetLocalPosition({c.x, 0, 0});
        Step();  // the area reads the moved content back and scrolls
        const engine::Transform& b0 = scroller->buttons()[0]->transform();
        // Everything is interpolated linearly between the two neighbouring slots: slot 1.4 gives x
        // = -160, y = 14, scale 1.14, transparency 0.14 and 0.86 for the text.
        EXPECT_NEAR(b0.localPosition().x, 100 * c.slot0 - 300, 1e-3);
        EXPECT_NEAR(b0.localPosition().y, 10 * c.slot0, 1e-3);
        EXPECT_NEAR(b0.localScale().x, 1 + c.slot0 / 10, 1e-4);
        EXPECT_NEAR(b0.gameObject().GetComponent<engine::CanvasGroup>()->alpha(), c.slot0 / 10, 1e-4);
        EXPECT_NEAR(
            b0.gameObject().Find(ButtonScroller::kTextName)->GetComponent<engine::CanvasGroup>()->alpha(),
            1 - c.slot0 / 10, 1e-4);
        EXPECT_EQ(Pressable(), c.pressable);
    }
}

TEST_F(ButtonScrollerTest, Snap_WaitsForTheSpeedToFallAndANewDragCancelsIt) {
    Fling();
    EXPECT_TRUE(scroller->needsToSnap());
    EXPECT_GE(std::fabs(area->velocity()), ButtonScroller::kSnapSpeed);
    int frames = 0;
    // The cap of 300 frames keeps a snap that never starts from hanging the test; the assertion
    // after the loop then fails instead.
    while (scroller->needsToSnap() && frames++ < 300) {
        EXPECT_FALSE(engine::Tween::IsTweening(content()));
        EXPECT_GE(std::fabs(area->velocity()), ButtonScroller::kSnapSpeed);
        Step();
    }
    ASSERT_FALSE(scroller->needsToSnap());
    EXPECT_GT(frames, 10) << "it glided a while first";
    EXPECT_TRUE(engine::Tween::IsTweening(content()));
    EXPECT_FALSE(area->inertia()) << "no gliding while it snaps";
    // The snap goes to the nearest multiple of the slot width: content at -310 would give -1.24,
    // rounded to -1, so -250.
    const float target = 250 * std::nearbyint(content().transform().localPosition().x / 250);
    // The extra 0.02 s carries the clock past the end of the tween.
    AdvanceSeconds(ButtonScroller::kSnapDuration + 0.02);
    EXPECT_FALSE(engine::Tween::IsTweening(content()));
    EXPECT_FLOAT_EQ(content().transform().localPosition().x, target);
    EXPECT_TRUE(area->inertia());
    // Three pressable buttons also bound the glide: from -750 on, fewer than three are left in
    // slots 2 to 4.
    EXPECT_EQ(Pressable().size(), 3u);

    // Grabbing the content again while it snaps stops the snap.
    Fling();
    ASSERT_TRUE(StepUntil([this] { return engine::Tween::IsTweening(content()); }));
    Touch(400, TouchPhase::Began);
    Touch(370, TouchPhase::Moved);
    EXPECT_FALSE(engine::Tween::IsTweening(content()));
    EXPECT_TRUE(area->inertia());
    // Checked with the finger still down, because a release is what leaves a snap pending after a
    // fling.
    EXPECT_FALSE(scroller->needsToSnap());
    Touch(370, TouchPhase::Ended);
}

class KeyboardUtilTest : public testsupport::EngineTest {
  protected:
    // A limit of 0 cuts nothing. The update entry runs text and cursor together, so "Hi" with a
    // visible cursor reads "update Hi|".
    void Open(const std::string& text, int maxChars = 0) {
        keyboard.openKeyboard(
            text,
            [this](const std::string& t, const std::string& cursor) {
                heard.push_back("update " + t + cursor);
            },
            [this](const std::string& t) { heard.push_back("complete " + t); },
            [this](engine::Rect r) { heard.push_back("area " + std::to_string(static_cast<int>(r.height))); },
            [this] { heard.push_back("cancel"); }, maxChars);
    }
    KeyboardUtil keyboard;
    std::vector<std::string> heard;
};

TEST_F(KeyboardUtilTest, Cursor_BlinksAfterMoreThanTheRateOfGameTime) {
    // A quarter of a second is exact in binary, so frame 4 falls on 1 s precisely. That is not
    // more than the rate, and the first toggle waits for frame 5.
    engine().SetFixedDeltaTime(0.25);
    Open("Hi");
    std::string cursors;
    for (int frame = 1; frame <= 15; ++frame) {
        Step();
        keyboard.Update();
        cursors += keyboard.cursorText().empty() ? '.' : '|';
    }
    // Toggled at 1.25 s (more than 1 s after 0), 2.5 s and 3.75 s.
    EXPECT_EQ(cursors, "....|||||.....|");
    EXPECT_EQ(heard.back(), "update Hi|");
}

TEST_F(KeyboardUtilTest, Keyboard_CutsToTheLimitAndEndsByCancelOrCompletion) {
    engine::Screen::SetResolution(1000, 500);
    Open("abcdefghi", 10);
    EXPECT_EQ(heard, std::vector<std::string>{"area 200"});
    auto open = engine::TouchScreenKeyboard::Current();
    ASSERT_NE(open, nullptr);
    // Nine letters under a limit of ten leave room for just this one.
    open->Type("j");
    keyboard.Update();
    open->Type("k");
    keyboard.Update();
    EXPECT_EQ(heard[1], "update abcdefghij");
    EXPECT_EQ(heard[2], "update abcdefghij") << "the eleventh character is cut before the update";
    // The cut text is also written back to the keyboard, so the player sees what the game was
    // told.
    EXPECT_EQ(open->text(), "abcdefghij");
    open->Cancel();
    keyboard.Update();
    EXPECT_EQ(std::vector<std::string>(heard.begin() + 3, heard.end()),
              (std::vector<std::string>{"cancel", "area 0"}));
    EXPECT_FALSE(keyboard.isOpen());

    heard.clear();
    Open("éé", 3);
    open = engine::TouchScreenKeyboard::Current();
    // Two more make four characters in eight bytes. The limit of 3 keeps three characters, six
    // bytes, where a cut at three bytes would split the second one.
    open->Type("éé");
    open->Submit();
    // Typing and submitting fall into one poll, so only the completion is heard, already cut, with
    // no update before it.
    keyboard.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"area 200", "complete ééé"}))
        << "cut by characters, not bytes";
    EXPECT_FALSE(keyboard.isOpen());

    // Opening over an open keyboard cancels it first; cancelling from the game closes it.
    heard.clear();
    Open("one");
    // Held on to so that its status can still be read once the second keyboard has replaced it.
    auto first = engine::TouchScreenKeyboard::Current();
    Open("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"area 200", "cancel", "area 0", "area 200"}));
    EXPECT_EQ(first->status(), engine::TouchScreenKeyboard::Status::LostFocus);
    keyboard.cancelKeyboard();
    EXPECT_FALSE(engine::TouchScreenKeyboard::visible());
    keyboard.Update();
    // Two entries on top of the four above: the cancellation is reported once, and the later
    // Update does not repeat it.
    EXPECT_EQ(heard.size(), 6u);
}

}  // namespace
