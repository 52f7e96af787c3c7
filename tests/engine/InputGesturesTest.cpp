#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Gestures.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/TouchScreenKeyboard.h"
#include "support/EngineTest.h"

using engine::GestureRecognizer;
using engine::SwipeDirection;
using engine::Touch;
using engine::TouchPhase;
using engine::TouchScreenKeyboard;
using engine::Vector2;

namespace {

std::string Point(Vector2 p) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

class InputGesturesTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        GestureRecognizer::OnTap().AddListener(listeners,
                                               [this](Vector2 p) { heard.push_back("tap " + Point(p)); });
        GestureRecognizer::OnDragBegin().AddListener(listeners, [this](Vector2 finger, Vector2 start) {
            heard.push_back("begin " + Point(finger) + " from " + Point(start));
        });
        GestureRecognizer::OnDragMove().AddListener(listeners, [this](Vector2 finger, Vector2 movement) {
            heard.push_back("move " + Point(finger) + " by " + Point(movement));
        });
        GestureRecognizer::OnDragEnd().AddListener(listeners,
                                                   [this](Vector2 p) { heard.push_back("end " + Point(p)); });
        GestureRecognizer::OnSwipe().AddListener(
            listeners, [this](Vector2 start, SwipeDirection d, float speed) {
                heard.push_back("swipe " + Point(start) + " " + std::to_string(static_cast<unsigned>(d)) +
                                " " + std::to_string(std::lround(speed)));
            });
    }
    // One touch event a frame.
    void Play(const std::vector<Touch>& touches) {
        for (const Touch& t : touches) {
            engine().input().InjectTouch(t);
            Step();
        }
    }
    engine::Lifetime listeners;
    std::vector<std::string> heard;
};

TEST_F(InputGesturesTest, Recognizer_TellsTapsDragsAndSwipesApart) {
    using P = TouchPhase;
    // Frames of 1/60 s; the default tolerances: 10 pixels to drag, a swipe 50 pixels in 0.5 s at
    // 150 pixels a second.
    const struct {
        const char* name;
        std::vector<Touch> touches;
        std::vector<std::string> heard;
    } cases[] = {
        {"tap", {{0, {100, 100}, P::Began}, {0, {100, 100}, P::Ended}}, {"tap 100,100"}},
        {"a wobble within the tolerance is a tap",
         {{0, {100, 100}, P::Began}, {0, {108, 104}, P::Moved}, {0, {106, 100}, P::Ended}},
         {"tap 106,100"}},
        {"slow drag",
         {{0, {100, 100}, P::Began},
          {0, {115, 100}, P::Moved},
          {0, {130, 90}, P::Moved},
          {0, {130, 90}, P::Stationary},
          {0, {130, 90}, P::Ended}},
         {"begin 115,100 from 100,100", "move 130,90 by 15,-10", "end 130,90"}},
        {"swipe left",
         {{0, {300, 100}, P::Began}, {0, {250, 100}, P::Moved}, {0, {200, 110}, P::Ended}},
         {"begin 250,100 from 300,100", "move 200,110 by -50,10", "end 200,110", "swipe 300,100 2 3015"}},
        {"swipe up",
         {{0, {100, 100}, P::Began}, {0, {100, 200}, P::Ended}},
         {"begin 100,200 from 100,100", "end 100,200", "swipe 100,100 4 6000"}},
        {"swipe down",
         {{0, {100, 200}, P::Began}, {0, {90, 100}, P::Ended}},
         {"begin 90,100 from 100,200", "end 90,100", "swipe 100,200 8 6030"}},
        {"swipe right",
         {{0, {100, 100}, P::Began}, {0, {200, 130}, P::Ended}},
         {"begin 200,130 from 100,100", "end 200,130", "swipe 100,100 1 6264"}},
        {"cancelled drag ends without a tap or swipe",
         {{0, {100, 100}, P::Began}, {0, {200, 100}, P::Canceled}},
         {"begin 200,100 from 100,100", "end 200,100"}},
        {"a second finger is not followed",
         {{0, {100, 100}, P::Began},
          {1, {400, 400}, P::Began},
          {1, {500, 400}, P::Moved},
          {1, {500, 400}, P::Ended},
          {0, {100, 100}, P::Ended}},
         {"tap 100,100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        Play(c.touches);
        EXPECT_EQ(heard, c.heard);
    }

    // Too slow for a swipe: 60 pixels over 31 frames.
    heard.clear();
    engine().input().InjectTouch({0, {100, 100}, P::Began});
    Step();
    StepFrames(30);
    Play({{0, {160, 100}, P::Ended}});
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 160,100 from 100,100", "end 160,100"}));

    // The mouse, where there are no touches.
    heard.clear();
    engine().input().MouseDown({10, 10});
    Step();
    engine().input().MoveMouse({40, 10});
    Step();
    engine().input().MouseUp({40, 10});
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"begin 40,10 from 10,10", "end 40,10"}));
}

TEST_F(InputGesturesTest, Keyboard_IsTypedOnAndConfirmedCancelledOrReplaced) {
    engine::Screen::SetResolution(1000, 600);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area(), engine::Rect{});
    auto keyboard = TouchScreenKeyboard::Open("Bob");
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area(), (engine::Rect{0, 0, 1000, 240}));
    keyboard->Type("é!");
    keyboard->Backspace();
    EXPECT_EQ(keyboard->text(), "Bobé") << "the last character goes, whatever its bytes";
    keyboard->Backspace();
    EXPECT_EQ(keyboard->text(), "Bob");
    keyboard->Submit();
    EXPECT_EQ(keyboard->status(), TouchScreenKeyboard::Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    keyboard->Type("x");
    EXPECT_EQ(keyboard->text(), "Bob") << "a closed keyboard takes no typing";

    auto first = TouchScreenKeyboard::Open("");
    auto second = TouchScreenKeyboard::Open("two");
    EXPECT_EQ(first->status(), TouchScreenKeyboard::Status::LostFocus);
    EXPECT_EQ(TouchScreenKeyboard::Current(), second);
    second->Cancel();
    EXPECT_EQ(second->status(), TouchScreenKeyboard::Status::Canceled);
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
}

}  // namespace
