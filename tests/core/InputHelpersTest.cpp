/*
 * Sends simulated touches and mouse clicks through the engine and checks which objects hear about
 * them. Handlers are registered per object and gesture; when a finger acts, the cameras are tried
 * in order to find the object beneath it, and the handlers write what they were told into a shared
 * list. The cases cover drags that leave their object, widgets lying on top, several cameras, the
 * lifetime of handlers, and a particle effect played at the point of release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ButtonScroller.h"
#include "core/FingerGesturesHelper.h"
#include "core/KeyboardUtil.h"
#include "core/TapFeedback.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "engine/UiCanvasGroup.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

// Rounded to whole pixels, so that small floating-point errors do not break the text comparison.
std::string Point(Vector2 p) {
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

class InputHelpersTest : public testsupport::EngineTest {
  protected:
    // A 2000 x 1000 screen seen at 100 pixels a unit by a main camera at (x, 0, z).
    engine::Camera& MakeCamera(const std::string& name, float x = 0, float z = -10) {
        engine::Screen::SetResolution(2000, 1000);
        GameObject& object = GameObject::Create(name);
        object.SetTag(engine::Camera::kMainCameraTag);
        object.transform().SetLocalPosition({x, 0, z});
        auto& camera = object.AddComponent<engine::Camera>();
        // This is half the visible height: 10 units over 1000 pixels give the 100 pixels a unit.
        camera.SetOrthographicSize(5);
        return camera;
    }
    // The box reaches one unit to each side of its centre. With the camera at x = 0 a box at x =
    // -3 covers the screen from 600 to 800, since screen x is 1000 + 100 * x.
    GameObject& MakeBox(const std::string& name, Vector3 at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetLocalPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
        return object;
    }
    // Each event gets a frame of its own, so a press and its release are never merged.
    void Touch(Vector2 at, TouchPhase phase) {
        engine().input().InjectTouch({0, at, phase});
        Step();
    }
    std::vector<std::string> heard;
};

// Screen points of the gesture tests: the boxes at x = -3 and x = 3, and nothing in between.
constexpr Vector2 kOnA{700, 500}, kOnB{1300, 500}, kNowhere{1000, 500};

TEST_F(InputHelpersTest, Gestures_ReachTheObjectUnderTheFingerAndDragsStayWithTheirFirstObject) {
    MakeCamera("Main");
    GameObject& a = MakeBox("A", {-3, 0, 0});
    GameObject& b = MakeBox("B", {3, 0, 0});
    FingerGesturesHelper::OnObjectTap(&a, [this](Vector2 p) { heard.push_back("A tap " + Point(p)); });
    FingerGesturesHelper::OnObjectDrag(
        &a, [this](Vector2 f, Vector2 s) { heard.push_back("A begin " + Point(f) + " from " + Point(s)); },
        [this](Vector2 f, Vector2 d) { heard.push_back("A move " + Point(f) + " by " + Point(d)); },
        [this](Vector2 f) { heard.push_back("A end " + Point(f)); });
    FingerGesturesHelper::OnObjectTap(&b, [this](Vector2 p) { heard.push_back("B tap " + Point(p)); });
    FingerGesturesHelper::OnObjectSwipe(&b, [this](Vector2 s, engine::SwipeDirection d, float) {
        heard.push_back("B swipe " + Point(s) + " " + std::to_string(static_cast<unsigned>(d)));
    });

    // All rows share the same objects and handlers. In the first, the move to 720 begins the drag
    // and still reports the press at 700; the next move is measured from 720, so 1300 gives 580.
    // In the last, a jump of 200 pixels between press and release, with no move in between, counts
    // as a swipe.
    const struct {
        const char* name;
        std::vector<std::pair<Vector2, TouchPhase>> touches;
        std::vector<std::string> heard;
    } cases[] = {
        {"a drag from A ended over B reaches A",
         {{kOnA, TouchPhase::Began},
          {{720, 500}, TouchPhase::Moved},
          {kOnB, TouchPhase::Moved},
          {kOnB, TouchPhase::Ended}},
         {"A begin 720,500 from 700,500", "A move 1300,500 by 580,0", "A end 1300,500"}},
        {"a tap on nothing calls nothing",
         {{kNowhere, TouchPhase::Began}, {kNowhere, TouchPhase::Ended}},
         {}},
        {"taps",
         {{kOnB, TouchPhase::Began},
          {kOnB, TouchPhase::Ended},
          {kOnA, TouchPhase::Began},
          {kOnA, TouchPhase::Ended}},
         {"B tap 1300,500", "A tap 700,500"}},
        {"a drag begun on nothing calls nothing over A",
         {{kNowhere, TouchPhase::Began},
          {{900, 500}, TouchPhase::Moved},
          {kOnA, TouchPhase::Moved},
          {kOnA, TouchPhase::Ended}},
         {}},
        {"a swipe goes to what lies under its start",
         {{kOnB, TouchPhase::Began}, {{1500, 500}, TouchPhase::Ended}},
         {"B swipe 1300,500 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        for (const auto& [at, phase] : c.touches) Touch(at, phase);
        EXPECT_EQ(heard, c.heard);
        // No drag may outlive its row, or the next one would start with an object still held.
        EXPECT_EQ(FingerGesturesHelper::draggedObject(), nullptr);
    }
}

// A widget of another object over the one under the finger (a popup's button, its blocker) takes
// the finger; the object's own widgets do not stand in its way.
TEST_F(InputHelpersTest, Gestures_AWidgetOfAnotherObjectOnTopKeepsTheTapFromTheObjectBeneath) {
    engine::Camera& camera = MakeCamera("Main");
    camera.gameObject().AddComponent<engine::UICamera>();
    GameObject& a = MakeBox("A", {-3, 0, 0});
    GameObject& b = MakeBox("B", {3, 0, 0});
    FingerGesturesHelper::OnObjectTap(&a, [this](Vector2) { heard.push_back("A"); });
    FingerGesturesHelper::OnObjectTap(&b, [this](Vector2) { heard.push_back("B"); });
    GameObject& cover = GameObject::Create("PopupButton");
    // Nearer to the camera at z = -10 than the box at z = 0, so the button lies on top of B.
    cover.transform().SetLocalPosition({3, 0, -1});
    cover.AddComponent<engine::Button>().SetSize({2, 2});
    // A child of A at A's own position: it covers the same screen point, but belongs to the object
    // that has the handler.
    GameObject& own = GameObject::Create("AsLabel", &a);
    own.AddComponent<engine::Button>().SetSize({2, 2});
    for (Vector2 at : {kOnA, kOnB}) {
        Touch(at, TouchPhase::Began);
        Touch(at, TouchPhase::Ended);
    }
    EXPECT_EQ(heard, std::vector<std::string>{"A"});
}

TEST_F(InputHelpersTest, Gestures_TryTheCamerasFromTheHighestLocalZ) {
    MakeCamera("Far", 0, -10);
    // Both cameras look at the screen's middle, where this one shows x = 100 and the other x = 0,
    // so P and Q lie under the same touch. Its z of -5 is the higher, so it is asked first.
    MakeCamera("Near", 100, -5);
    GameObject& seenByNear = MakeBox("P", {100, 0, 0});
    GameObject& seenByFar = MakeBox("Q", {0, 0, 0});
    FingerGesturesHelper::OnObjectTap(&seenByNear, [this](Vector2) { heard.push_back("P"); });
    FingerGesturesHelper::OnObjectTap(&seenByFar, [this](Vector2) { heard.push_back("Q"); });
    Touch(kNowhere, TouchPhase::Began);
    Touch(kNowhere, TouchPhase::Ended);
    // With P inactive the first camera finds nothing, and the search goes on to the next one.
    seenByNear.SetActive(false);
    Touch(kNowhere, TouchPhase::Began);
    Touch(kNowhere, TouchPhase::Ended);
    EXPECT_EQ(heard, (std::vector<std::string>{"P", "Q"}));
}

TEST_F(InputHelpersTest, Handlers_OnePerGestureAndObjectAndGoneWithTheObject) {
    MakeCamera("Main");
    GameObject& a = MakeBox("A", {-3, 0, 0});
    // Works with a screen point rather than the object, so it can still be used after the object
    // is destroyed.
    auto tap = [this] {
        Touch(kOnA, TouchPhase::Began);
        Touch(kOnA, TouchPhase::Ended);
    };
    FingerGesturesHelper::OnObjectTap(&a, [this](Vector2) { heard.push_back("first"); });
    FingerGesturesHelper::OnObjectTap(&a, [this](Vector2) { heard.push_back("second"); });
    EXPECT_TRUE(log.Contains("FingerGesturesHelper | OnObjectTap | A already has a tap handler"));
    tap();
    EXPECT_EQ(heard, std::vector<std::string>{"first"}) << "the first is kept";
    // An empty handler removes the registered one, which is why the next registration is accepted.
    FingerGesturesHelper::OnObjectTap(&a, nullptr);
    tap();
    FingerGesturesHelper::OnObjectTap(&a, [this](Vector2) { heard.push_back("third"); });
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));

    // Gone with the object: a new object, wherever it lives, starts without handlers.
    engine::DestroyImmediate(&a);
    // Same name and same place as the destroyed object, so a handler left behind under either
    // would be heard at the next tap.
    GameObject& again = MakeBox("A", {-3, 0, 0});
    tap();
    // The refusal logged earlier in this test would otherwise match the check below.
    log.Clear();
    FingerGesturesHelper::OnObjectTap(&again, [this](Vector2) { heard.push_back("new"); });
    EXPECT_FALSE(log.Contains("already has"));
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "new"}));
}

TEST_F(InputHelpersTest, TapFeedback_PlaysWhereTheTouchIsReleased) {
    engine::Camera& camera = MakeCamera("Main");
    // Off the origin, so that the camera's position has to enter the result: x is 1 + (1500 -
    // 1000) / 100 = 6 and y is 2 + (700 - 500) / 100 = 4.
    camera.transform().SetLocalPosition({1, 2, -10});
    auto& emitter = GameObject::Create("Sparkle").AddComponent<engine::ParticleSystem>();
    auto& feedback = GameObject::Create("Feedback").AddComponent<TapFeedback>();
    feedback._emitter = &emitter;
    Touch({1500, 700}, TouchPhase::Began);
    EXPECT_EQ(emitter.playCount(), 0) << "not on the press";
    Touch({1500, 700}, TouchPhase::Ended);
    // Old particles are cleared before the effect starts again, so one release makes exactly two
    // events, in this order.
    ASSERT_EQ(emitter.events().size(), 2u);
    EXPECT_EQ(emitter.events()[0].kind, engine::ParticleEvent::Kind::Clear);
    EXPECT_EQ(emitter.events()[1].kind, engine::ParticleEvent::Kind::Play);
    EXPECT_EQ(emitter.events()[1].position, Vector3(6, 4, TapFeedback::kDepth));
    // The mouse's primary button, released elsewhere.
    engine().input().MouseDown({0, 0});
    // A frame between press and release lets each be noticed.
    Step();
    engine().input().MouseUp({0, 0});
    Step();
    EXPECT_EQ(emitter.playCount(), 2);
    // The lower left corner lies 10 units left of the camera and 5 below it: 1 - 10 = -9 and 2 - 5
    // = -3.
    EXPECT_EQ(emitter.transform().position(), Vector3(-9, -3, TapFeedback::kDepth));
    // Without a main camera nothing plays.
    camera.SetEnabled(false);
    Touch({10, 10}, TouchPhase::Began);
    Touch({10, 10}, TouchPhase::Ended);
    // Still the two plays from before: without a camera the screen point cannot be turned into a
    // world position.
    EXPECT_EQ(emitter.playCount(), 2);
}

}  // namespace
