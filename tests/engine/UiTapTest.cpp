/*
 * Drives taps through the engine's input and frame loop and checks which button's listeners run.
 * The tests build small hierarchies, attach counters or string logs to the buttons' events, then
 * press in one of two ways. Ui::Tap aims at the place an object occupies and needs Ui::kTapFrames
 * frames to play out, so whatever lies on top there gets the press. Ui::Click addresses the named
 * object directly, and its listeners have run by the time it returns. Listeners are tied to an
 * owner and stop being called once that owner is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

using engine::Button;
using engine::GameObject;
using engine::Ui;
using engine::Vector2;

namespace {

// An empty component that exists to own a listener, so that a test can destroy it and see the
// listener go with it.
class Owner : public engine::Component {};

class UiTapTest : public testsupport::EngineTest {
  protected:
    // A 100x40 button centred at (x, 0) under `parent`.
    Button& MakeButton(GameObject& parent, const std::string& name, float x = 0) {
        GameObject& go = GameObject::Create(name, &parent);
        go.transform().SetLocalPosition({x, 0, 0});
        // A decoration first, placed elsewhere: taps aim at the button, the object's raycast target.
        go.AddComponent<engine::SpriteView>("frame").SetRect({500, 500, 10, 10});
        auto& button = go.AddComponent<Button>();
        // The rectangle reaches 50 to either side of the object and 20 up and down. With x = 0 a
        // touch at (40, 5) is therefore inside and one at (300, 5) is outside.
        button.SetSize({100, 40});
        return button;
    }
    // The counter is captured by reference, so it has to stay alive for as long as the button can
    // still be clicked.
    void CountClicks(Button& button, int& clicks) {
        button.onClick.AddListener(listeners, [&clicks](Vector2) { ++clicks; });
    }
    engine::Lifetime listeners;
};

// Each case changes one thing on a fresh button and then presses it both ways, so a failure points
// at that one switch.
TEST_F(UiTapTest, Tap_ReachesAnInteractiveButtonOnceAndNeverOtherwise) {
    struct Case {
        const char* name;
        std::function<void(Button&)> setUp;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"interactive", [](Button&) {}, 1},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, 0},
        {"inactive object", [](Button& b) { b.gameObject().SetActive(false); }, 0},
        {"inactive parent", [](Button& b) { b.gameObject().parent()->SetActive(false); }, 0},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }, 0},
        {"UI input off", [](Button&) { engine::Input::SetUIInputEnabled(false); }, 0},
        {"group not interactable",
         [](Button& b) {
             // The group sits on the parent, so this shows that it governs the buttons below it
             // and not just its own object.
             b.gameObject().parent()->AddComponent<engine::CanvasGroup>().SetInteractable(false);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("Screen");
        Button& button = MakeButton(root, "Ok");
        int clicks = 0;
        CountClicks(button, clicks);
        c.setUp(button);
        // Tap succeeds in all the cases, even for an inactive object, because it reports that the
        // press was aimed and not that anything took it. The click count after the frames tells
        // the two apart.
        ASSERT_TRUE(Ui::Tap("/Screen/Ok"));
        StepFrames(Ui::kTapFrames);
        EXPECT_EQ(clicks, c.clicks);
        // A few more frames catch a click that arrives late or a second time.
        StepFrames(3);
        EXPECT_EQ(clicks, c.clicks);
        // Click does report whether the button took it. The interactive case goes from 1 click to
        // 2, and the others stay at 0.
        EXPECT_EQ(Ui::Click("/Screen/Ok"), c.clicks == 1);
        EXPECT_EQ(clicks, 2 * c.clicks);
        // The input switch is global and one case turns it off, so it is turned on again before
        // the next case.
        engine::Input::SetUIInputEnabled(true);
        // The next case builds the same paths, so this tree has to be gone at once and not at the
        // end of a frame.
        engine::DestroyImmediate(&root);
    }
}

TEST_F(UiTapTest, Tap_GoesToTheTopmostTargetOnly) {
    GameObject& root = GameObject::Create("Screen");
    Button& below = MakeButton(root, "Below");
    Button& above = MakeButton(root, "Above");  // a later sibling is drawn over the earlier one
    int belowClicks = 0, aboveClicks = 0;
    CountClicks(below, belowClicks);
    CountClicks(above, aboveClicks);

    // Both buttons cover the same rectangle, so a tap aimed at Below lands on Above.
    Ui::Tap(below.gameObject());
    StepFrames(Ui::kTapFrames);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(aboveClicks, 1);

    // Depth beats hierarchy order.
    below.SetDepth(1);
    Ui::Tap("/Screen/Below");
    StepFrames(Ui::kTapFrames);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(aboveClicks, 1);

    // A dimmer swallows the tap; a disabled button on top does too.
    GameObject& dimmer = GameObject::Create("Dimmer", &root);
    auto& sprite = dimmer.AddComponent<engine::SpriteView>("dimmer");
    sprite.SetSize({1000, 1000});
    sprite.SetDepth(5);
    sprite.SetRaycastTarget(true);
    Ui::Tap("/Screen/Below");
    StepFrames(Ui::kTapFrames);
    dimmer.SetActive(false);
    // Above now has depth 2 against 1 for Below, so it is hit first and, though not interactable,
    // still keeps the tap from going further. The counts stay at 1 and 1 through both this tap and
    // the dimmer's.
    above.SetDepth(2);
    above.SetInteractable(false);
    Ui::Tap("/Screen/Below");
    StepFrames(Ui::kTapFrames);
    EXPECT_EQ(belowClicks, 1);
    EXPECT_EQ(aboveClicks, 1);

    // A label is not a target: the tap passes through to the button under it.
    above.gameObject().SetActive(false);
    auto& caption = GameObject::Create("Caption", &root).AddComponent<engine::Label>("Tap here");
    caption.SetSize({1000, 1000});
    // Depth 9 puts the caption over everything else, so only its being a label can explain the tap
    // getting through.
    caption.SetDepth(9);
    Ui::Tap("/Screen/Below");
    StepFrames(Ui::kTapFrames);
    EXPECT_EQ(belowClicks, 2);
}

TEST_F(UiTapTest, Touch_ClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject& root = GameObject::Create("Screen");
    Button& button = MakeButton(root, "Ok");
    std::vector<std::string> events;
    button.onPress.AddListener(listeners,
                               [&](Vector2 p) { events.push_back("press " + std::to_string(int(p.x))); });
    button.onHold.AddListener(listeners,
                              [&](Vector2 p) { events.push_back("hold " + std::to_string(int(p.x))); });
    button.onRelease.AddListener(listeners, [&](Vector2) { events.push_back("release"); });
    button.onClick.AddListener(listeners, [&](Vector2) { events.push_back("click"); });
    auto& input = engine().input();

    // One touch phase is injected for each step, so the button sees the press, the move and the
    // release in separate frames.
    input.InjectTouch({0, {10, 5}, engine::TouchPhase::Began});
    Step();
    EXPECT_TRUE(button.isPressed());
    // At x = 40 the finger is still inside the half width of 50, and the hold event reports the
    // new position.
    input.InjectTouch({0, {40, 5}, engine::TouchPhase::Moved});
    Step();
    input.InjectTouch({0, {300, 5}, engine::TouchPhase::Ended});  // released off the button
    Step();
    input.InjectTouch({0, {300, 5}, engine::TouchPhase::Began});  // pressed elsewhere
    Step();
    // The press began off the button, so ending on it yields neither a release nor a click, and
    // the list below has nothing after the first release.
    input.InjectTouch({0, {10, 5}, engine::TouchPhase::Ended});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"press 10", "hold 40", "release"}));

    // The mouse alone (no touches) clicks as well.
    events.clear();
    input.MouseDown({-20, 0});
    Step();
    input.MoveMouse({-30, 0});
    Step();
    input.MouseUp({-20, 0});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"press -20", "hold -30", "release", "click"}));
}

TEST_F(UiTapTest, Listener_OfADestroyedOwnerIsNotCalled) {
    GameObject& root = GameObject::Create("Screen");
    Button& button = MakeButton(root, "Ok");
    GameObject& screenA = GameObject::Create("A");
    GameObject& screenB = GameObject::Create("B");
    std::vector<std::string> calls;
    button.onClick.AddListener(screenA.AddComponent<Owner>(), [&](Vector2) { calls.push_back("A"); });
    auto& ownerB = screenB.AddComponent<Owner>();
    button.onClick.AddListener(ownerB, [&](Vector2) { calls.push_back("B"); });
    EXPECT_EQ(button.onClick.listenerCount(), 2u);

    // Destroy takes effect during the next step, so the listener count is read after it. Removing
    // the component alone is enough; its object stays.
    engine::Destroy(&ownerB);
    Step();
    EXPECT_EQ(button.onClick.listenerCount(), 1u);
    Ui::Tap(button.gameObject());
    StepFrames(Ui::kTapFrames);
    engine::Destroy(&screenA);
    Step();
    // Both owners are gone by now, so this click adds nothing and the list keeps the single "A"
    // from the tap.
    Ui::Click("/Screen/Ok");
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
}

TEST_F(UiTapTest, Listener_CanDestroyTheButtonAndLaterListenersAreSkipped) {
    GameObject& root = GameObject::Create("Screen");
    Button& button = MakeButton(root, "Ok");
    std::vector<std::string> calls;
    button.onClick.AddListener(listeners, [&](Vector2) {
        calls.push_back("first");
        // This destroys the button while its own click event is still going through the listeners.
        engine::DestroyImmediate(&root);
    });
    button.onClick.AddListener(listeners, [&](Vector2) { calls.push_back("second"); });
    Ui::Tap("/Screen/Ok");
    // The extra frame runs the loop once more after the button is gone.
    StepFrames(Ui::kTapFrames + 1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(Find("/Screen"), nullptr);
}

TEST_F(UiTapTest, Listener_ThatThrowsIsLoggedAndTheOthersStillRun) {
    GameObject& root = GameObject::Create("Screen");
    Button& button = MakeButton(root, "Ok");
    int clicks = 0;
    // The throwing listener is added first, so the count of 1 proves that the one after it was
    // still reached.
    button.onClick.AddListener(listeners, [](Vector2) { throw std::runtime_error("boom"); });
    CountClicks(button, clicks);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(UiTapTest, Tap_OfAMissingObjectOrUnhittableWidgetFailsWithALog) {
    GameObject::Create("Plain");
    GameObject::Create("Unsized").AddComponent<Button>();
    EXPECT_FALSE(Ui::Tap("/Nowhere"));
    // A tap needs a rectangle to aim at and this button was given no size. Click needs no
    // position, so it works on the same object.
    EXPECT_FALSE(Ui::Tap("/Unsized"));
    EXPECT_TRUE(Ui::Click("/Unsized"));
    EXPECT_FALSE(Ui::Tap("/Plain"));
    EXPECT_FALSE(Ui::Click("/Plain"));
    EXPECT_TRUE(log.Contains("no object at /Nowhere"));
    EXPECT_TRUE(log.Contains("no widget on /Plain"));
    EXPECT_TRUE(log.Contains("/Unsized has an empty rectangle"));
    EXPECT_TRUE(log.Contains("no button on /Plain"));
}

}  // namespace
