// The toolkit's press feedback: a held button shrinks and grows back on release; switched off it
// stays at its rest scale.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiButton.h"
#include "engine/UiPressFeedback.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class PressFeedbackTest : public testsupport::EngineTest {};

TEST_F(PressFeedbackTest, HeldButtonShrinks_ReleasedGrowsBack_DisabledStaysAtRest) {
    GameObject& object = GameObject::Create("Bar");
    object.transform().SetLocalScale({2, 2, 1});
    object.AddComponent<engine::Button>().SetSize({100, 40});
    auto& feedback = object.AddComponent<engine::PressFeedback>();
    Step();
    auto& input = engine().input();
    struct Case {
        bool enabled;
        float pressedX;
    };
    for (const Case c : {Case{true, 1.9f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.enabled);
        feedback.SetEnabled(c.enabled);
        input.InjectTouch({0, {10, 5}, engine::TouchPhase::Began});
        AdvanceSeconds(0.2);
        EXPECT_FLOAT_EQ(object.transform().localScale().x, c.pressedX);
        EXPECT_EQ(feedback.showsPressed(), c.enabled);
        input.InjectTouch({0, {10, 5}, engine::TouchPhase::Ended});
        AdvanceSeconds(0.2);
        EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.0f);
    }
    // Switched off while held: back to rest at once.
    feedback.SetEnabled(true);
    input.InjectTouch({0, {10, 5}, engine::TouchPhase::Began});
    AdvanceSeconds(0.2);
    feedback.SetEnabled(false);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.0f);
    input.InjectTouch({0, {10, 5}, engine::TouchPhase::Ended});
    Step();
}

}  // namespace
