// The toolkit's up-and-down button and the touch box that gates a widget's taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/UiToggle.h"
#include "engine/UiTouchBox.h"
#include "engine/UiUpDownButton.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::TouchPhase;
using engine::Ui;
using engine::UpDownButton;
using engine::Vector2;

namespace {

// Gives each test an up-and-down button with a state object for either position, and one finger to
// press it with.
class UpDownButtonTest : public testsupport::EngineTest {
  protected:
    UpDownButton& MakeButton() {
        GameObject& root = GameObject::Create("Screen");
        GameObject& object = GameObject::Create("Speed", &root);
        auto& button = object.AddComponent<UpDownButton>();
        button.SetSize({100, 40});
        // The state objects are children of the button, which from here on switches them on and
        // off itself.
        button.SetUpStateObject(&GameObject::Create("Up", &object));
        button.SetDownStateObject(&GameObject::Create("Down", &object));
        button.onClick.AddListener(listeners, [this](Vector2) { ++clicks; });
        return button;
    }
    // The finger stays at the origin, the centre of every widget these tests build, and each call
    // runs one frame so that the phases are not merged.
    void Touch(TouchPhase phase) {
        engine().input().InjectTouch({0, {0, 0}, phase});
        Step();
    }
    // "up" or "down": which of the two state objects shows.
    static std::string Shown(const UpDownButton& button) {
        const bool up = button.upStateObject() && button.upStateObject()->activeSelf();
        const bool down = button.downStateObject() && button.downStateObject()->activeSelf();
        // Both showing gives "updown" and neither gives an empty string, so comparing with "up"
        // also proves that the down object is hidden.
        return std::string(up ? "up" : "") + (down ? "down" : "");
    }

    engine::Lifetime listeners;
    int clicks = 0;
};

TEST_F(UpDownButtonTest, States_UpWhileReleasedDownWhilePressedWithObjectsReplacedAtRunTime) {
    UpDownButton& button = MakeButton();
    GameObject& object = button.gameObject();
    EXPECT_EQ(Shown(button), "up");
    Touch(TouchPhase::Began);
    EXPECT_EQ(Shown(button), "down");
    EXPECT_TRUE(button.showsDown());

    // Replaced while pressed: the new down object shows at once, the old one is hidden.
    GameObject& oldDown = *button.downStateObject();
    GameObject& fullDown = GameObject::Create("FullDown", &object);
    // The new object starts inactive, so finding it active afterwards is the button's doing.
    fullDown.SetActive(false);
    button.SetDownStateObject(&fullDown);
    EXPECT_TRUE(fullDown.activeSelf());
    EXPECT_FALSE(oldDown.activeSelf());
    Touch(TouchPhase::Ended);
    EXPECT_EQ(Shown(button), "up");
    EXPECT_FALSE(fullDown.activeSelf());
    // Swapping the object in mid-press does not cancel the press; the release still clicks.
    EXPECT_EQ(clicks, 1);

    // Replaced while released: the new up object shows, the old one hides.
    GameObject& oldUp = *button.upStateObject();
    GameObject& fullUp = GameObject::Create("FullUp", &object);
    fullUp.SetActive(false);
    button.SetUpStateObject(&fullUp);
    EXPECT_TRUE(fullUp.activeSelf());
    EXPECT_FALSE(oldUp.activeSelf());

    // One object for both states shows throughout.
    button.SetDownStateObject(&fullUp);
    // Going down would normally hide the up object and show the down object. Here they are the
    // same, so hiding must not win over showing.
    Touch(TouchPhase::Began);
    EXPECT_TRUE(fullUp.activeSelf());
    Touch(TouchPhase::Ended);
    EXPECT_TRUE(fullUp.activeSelf());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UpDownButtonTest, Enabled_TheButtonAndItsTouchItemTogether) {
    UpDownButton& button = MakeButton();
    Touch(TouchPhase::Began);
    ASSERT_EQ(Shown(button), "down");
    // Disabled mid-press: back to the up state, and the release clicks nothing.
    button.SetButtonEnabled(false);
    // One call switches both flags, the component's own and the one for interaction, and
    // buttonEnabled follows them.
    EXPECT_FALSE(button.enabled());
    EXPECT_FALSE(button.interactable());
    EXPECT_FALSE(button.buttonEnabled());
    EXPECT_EQ(Shown(button), "up");
    Touch(TouchPhase::Ended);
    EXPECT_EQ(clicks, 0);
    // A direct click is refused as well, not only one that comes through touch.
    EXPECT_FALSE(Ui::Click("/Screen/Speed"));
    Touch(TouchPhase::Began);
    EXPECT_EQ(Shown(button), "up") << "a disabled button does not go down";
    Touch(TouchPhase::Ended);
    // While the button is switched off the description carries two extra words after the state;
    // once it is enabled again only the state is left.
    EXPECT_EQ(button.Describe(), "UpDownButton up off disabled");

    button.SetButtonEnabled(true);
    EXPECT_TRUE(button.buttonEnabled());
    Touch(TouchPhase::Began);
    EXPECT_EQ(Shown(button), "down");
    EXPECT_EQ(button.Describe(), "UpDownButton down");
    Touch(TouchPhase::Ended);
    // Only the press made after enabling counts. The one that was interrupted and the one made
    // while disabled left the count at 0.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UpDownButtonTest, TouchBox_SwitchedOffTheWidgetNeitherTakesNorSwallowsTaps) {
    GameObject& root = GameObject::Create("Screen");
    auto& below = GameObject::Create("Below", &root).AddComponent<engine::Button>();
    below.SetSize({100, 40});
    int belowClicks = 0;
    below.onClick.AddListener(listeners, [&belowClicks](Vector2) { ++belowClicks; });
    // Created after Below at the same place and size, so the toggle lies on top and would normally
    // take each tap.
    GameObject& object = GameObject::Create("AutoPlay", &root);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize({100, 40});
    auto& box = object.AddComponent<engine::BoxCollider>();
    // The touch box follows the collider given here, so the cases below switch the collider and
    // leave the toggle alone.
    object.AddComponent<engine::TouchBox>().SetCollider(&box);

    // The cases run in order on the same widgets; the last one shows that switching the box off is
    // not permanent.
    const struct {
        const char* what;
        bool boxOn;
        bool toggled;
    } cases[] = {{"box on: the toggle takes the tap", true, true},
                 {"box off: the tap reaches the button below", false, false},
                 {"box on again", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box.SetEnabled(c.boxOn);
        // The toggle and the counter carry over from case to case, so each check compares with the
        // values from just before the tap.
        const bool wasOn = toggle.isOn();
        const int before = belowClicks;
        Touch(TouchPhase::Began);
        Touch(TouchPhase::Ended);
        EXPECT_EQ(toggle.isOn() != wasOn, c.toggled);
        EXPECT_EQ(belowClicks - before, c.toggled ? 0 : 1);
        EXPECT_TRUE(toggle.interactable()) << "its look does not change";
    }
    // The box was on in the last case, so the toggle would have taken the next tap. The step lets
    // the destruction take effect first.
    engine::Destroy(&box);
    Step();
    Touch(TouchPhase::Began);
    Touch(TouchPhase::Ended);
    // One click came from the case with the box off and one from the tap just made.
    EXPECT_EQ(belowClicks, 2) << "a box gone counts as off";
}

}  // namespace
