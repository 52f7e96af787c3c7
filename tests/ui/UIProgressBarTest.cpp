/*
 * Checks how a progress bar turns a minimum, a maximum and a value into text, a percentage, the
 * size of the drawn bar and a completion signal. The setters do the work: a change of range or
 * value updates the label and the attached bar at once, so many tests set and compare without
 * stepping frames. Frames are stepped for the sprite measured at start and for the timed ValueTo
 * and PercentTo, which move the bar through the same setter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/Transform.h"
#include "engine/UiLabel.h"
#include "support/EngineTest.h"
#include "ui/UIProgressBar.h"

using engine::GameObject;

namespace {

class UIProgressBarTest : public testsupport::EngineTest {
  protected:
    UIProgressBarTest() {
        root = &GameObject::Create("Bar");
        bar = &root->AddComponent<UIProgressBar>();
        text = &GameObject::Create("Text", root).AddComponent<engine::Label>();
        bar->progressText = text;
    }

    // A 100 x 20 texel sliced bar whose end caps are 10 and 6 texels wide.
    engine::SlicedSprite& AddSlicedBar() {
        auto collection = std::make_shared<engine::SpriteCollection>();
        engine::SpriteDefinition definition;
        definition.name = "bar";
        // Borders are fractions of the 32 texel source, so 10 / 32 and 6 / 32 come back as caps of
        // 10 and 6 texels whatever width the bar is given.
        definition.width = 32;
        definition.height = 20;
        definition.borders = {10.0f / 32, 6.0f / 32, 0, 0};
        collection->sprites.push_back(definition);
        collections.push_back(collection);
        auto& sliced = GameObject::Create("Sliced", root).AddComponent<engine::SlicedSprite>();
        sliced.SetSprite(collection, "bar");
        sliced.SetDimensions({100, 20});
        return sliced;
    }

    // The range goes in first, since Value is raised to the minimum in force at that moment.
    void Set(float min, float max, float value) {
        bar->MinValue(min);
        bar->MaxValue(max);
        bar->Value(value);
    }

    GameObject* root = nullptr;
    UIProgressBar* bar = nullptr;
    engine::Label* text = nullptr;
    std::vector<engine::SpriteCollectionPtr> collections;
};

TEST_F(UIProgressBarTest, TextAndPercent_AcrossTheRange) {
    struct Case {
        float min, max, value;
        std::string completeText;
        std::string format;
        std::string expectedText;
        float expectedPercent;
    };
    // The placeholders are the value, the maximum and the percentage, cut and not rounded: 39.9 of
    // 40 gives 39 and 99, and 55 of 40 gives 137 from 137.5. A range without width counts as full
    // instead of dividing zero by zero. The complete text replaces the format at 1 unless it is
    // empty.
    const Case cases[] = {
        {0, 40, 0, "", "{0}/{1}", "0/40", 0},
        {0, 40, 39.9f, "", "{0}/{1}", "39/40", 39.9f / 40},
        {0, 40, 39.9f, "", "{2}%", "99%", 39.9f / 40},
        {0, 40, 40, "", "{0}/{1}", "40/40", 1},
        {0, 40, 40, "Done!", "{0}/{1}", "Done!", 1},
        {0, 40, 55, "", "{0}/{1} {2}", "55/40 137", 55.0f / 40},
        {10, 20, 15, "", "{0}/{1} {2}", "15/20 50", 0.5f},
        {0, 0, 0, "", "{0}/{1} {2}", "0/0 100", 1},
        {0, 0, 0, "Full", "{0}/{1}", "Full", 1},
        {5, 5, 5, "", "{2}", "100", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedText);
        bar->progressCompleteText = c.completeText;
        bar->progressTextFormat = c.format;
        Set(c.min, c.max, c.value);
        EXPECT_EQ(text->text(), c.expectedText);
        EXPECT_FLOAT_EQ(bar->Percent(), c.expectedPercent);
    }
}

// A limit pushes the other one along: a maximum of -5 pulls the minimum down to -5, and a minimum
// of 50 lifts maximum and value to 50. The value may lie above the maximum, as 20 does over -5,
// but not below the minimum. Percent is stricter and holds its input between 0 and 1, so 1.5 gives
// 100.
TEST_F(UIProgressBarTest, Setters_KeepMinimumBelowMaximumAndValueAboveMinimum) {
    Set(0, 40, 20);
    bar->MaxValue(-5);
    EXPECT_FLOAT_EQ(bar->MinValue(), -5);
    EXPECT_FLOAT_EQ(bar->Value(), 20);
    bar->MinValue(50);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 50);
    EXPECT_FLOAT_EQ(bar->Value(), 50);
    bar->Value(10);
    EXPECT_FLOAT_EQ(bar->Value(), 50);
    bar->MaxValue(100);
    bar->Percent(1.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 100);
    bar->Percent(-1);
    EXPECT_FLOAT_EQ(bar->Value(), 50);
}

TEST_F(UIProgressBarTest, Overfill_EachBarKind) {
    // Clipped and scaled bars overdraw past full; the sliced bar stops at its full size.
    auto& clipped = GameObject::Create("Clipped", root).AddComponent<engine::ClippedSprite>();
    bar->clippedSpriteBar = &clipped;
    Set(0, 40, 60);
    EXPECT_FLOAT_EQ(clipped.clipTopRight().y, 1);
    EXPECT_FLOAT_EQ(bar->Percent(), 1.5f);

    bar->clippedSpriteBar.Reset();
    GameObject& scaled = GameObject::Create("Scaled", root);
    scaled.transform().SetLocalScale({2, 3, 4});
    bar->scalableBar = &scaled;
    // The value is 60 already; setting it again must still draw, or the newly attached bar would
    // keep its old size. The x scale is replaced by 60 / 40, not multiplied with the 2 it had.
    bar->Value(60);
    EXPECT_FLOAT_EQ(scaled.transform().localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(scaled.transform().localScale().y, 3);
    EXPECT_FLOAT_EQ(scaled.transform().localScale().z, 4);

    bar->scalableBar.Reset();
    engine::SlicedSprite& sliced = AddSlicedBar();
    bar->slicedSpriteBar = &sliced;
    bar->Value(60);
    EXPECT_FLOAT_EQ(sliced.dimensions().x, 100);
    EXPECT_FLOAT_EQ(bar->currentDimensions().x, 100);
    EXPECT_EQ(text->text(), "60/40");
}

TEST_F(UIProgressBarTest, SlicedBar_SizesFromTheEndCapsAndHiddenAtZero) {
    engine::SlicedSprite& sliced = AddSlicedBar();
    bar->slicedSpriteBar = &sliced;
    Step();  // Start measures the sprite.
    EXPECT_FLOAT_EQ(bar->fullSlicedSpriteDimensions().x, 100);
    EXPECT_FLOAT_EQ(bar->fullSlicedSpriteDimensions().y, 20);
    EXPECT_NEAR(bar->emptySlicedSpriteDimensions().x, 16, 1e-4);
    EXPECT_FLOAT_EQ(bar->emptySlicedSpriteDimensions().y, 20);

    struct Case {
        float value;
        float width;
        bool shown;
    };
    // The width is 16 + 84 * fraction: the caps of 10 and 6 remain and the 84 between them fill
    // up, so 1 gives 16.84 and 50 gives 58. At 0 the caps alone would still show, so the object is
    // switched off.
    for (const Case c :
         {Case{0, 16, false}, Case{1, 16.84f, true}, Case{50, 58, true}, Case{100, 100, true}}) {
        SCOPED_TRACE(c.value);
        Set(0, 100, c.value);
        EXPECT_NEAR(sliced.dimensions().x, c.width, 1e-3);
        EXPECT_FLOAT_EQ(sliced.dimensions().y, 20);
        EXPECT_EQ(sliced.gameObject().activeSelf(), c.shown);
    }
}

TEST_F(UIProgressBarTest, SlicedBar_MeasuredOncePerSprite) {
    engine::SlicedSprite& first = AddSlicedBar();
    bar->slicedSpriteBar = &first;
    Set(0, 100, 50);
    // A later size change of the same sprite is not taken as its full size.
    EXPECT_NEAR(first.dimensions().x, 58, 1e-3);
    // Had the 58 just drawn been measured as the full width, this would give 58 and not 100.
    bar->Value(100);
    EXPECT_NEAR(first.dimensions().x, 100, 1e-3);

    // Another sprite is measured anew: 16 + 184 * 0.5 = 108.
    engine::SlicedSprite& second = AddSlicedBar();
    second.SetDimensions({200, 10});
    bar->slicedSpriteBar = &second;
    bar->Value(50);
    EXPECT_NEAR(bar->fullSlicedSpriteDimensions().x, 200, 1e-3);
    EXPECT_NEAR(second.dimensions().x, 108, 1e-3);
    EXPECT_FLOAT_EQ(second.dimensions().y, 10);
}

TEST_F(UIProgressBarTest, Completion_RaisedOncePerFillAndReArmedByADrop) {
    GameObject& receiver = GameObject::Create("Receiver");
    auto& component = receiver.AddComponent<UIProgressBar>();
    std::vector<const UIProgressBar*> messages;
    component.RegisterMessage("OnFull", [&](const engine::MessageArg& arg) {
        // any_cast needs the exact pointer type; a base or const pointer in the message would not
        // match.
        messages.push_back(std::any_cast<UIProgressBar*>(arg));
    });
    bar->sendMessageTarget = &receiver;
    bar->SendMessageOnProgressCompleteMethodName = "OnFull";
    int completions = 0;
    bar->OnProgressComplete.AddListener(*root, [&] { ++completions; });

    Set(0, 40, 10);
    EXPECT_EQ(completions, 0);
    bar->Value(40);
    bar->Value(40);
    bar->Value(45);  // above full is not "exactly 1": nothing new
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bar->isProgressComplete());
    // Falling below full arms the signal again, while 45 above had left the bar complete.
    bar->Value(39.9f);
    EXPECT_FALSE(bar->isProgressComplete());
    bar->Value(40);
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], bar);

    // An empty range is complete at once, and only once.
    bar->MaxValue(0);
    bar->MinValue(0);
    bar->Value(0);
    EXPECT_EQ(completions, 2);  // still complete from the last fill
    // 0 of 40 is not full, which arms the signal; closing the range completes the bar again, so a
    // change of the maximum alone can raise it.
    bar->MaxValue(40);
    bar->MaxValue(0);
    EXPECT_EQ(completions, 3);
}

TEST_F(UIProgressBarTest, ValueToAndPercentTo_Durations) {
    struct Case {
        float min, max, from, to, speed, minDuration, expected;
    };
    // Speed is the time for the full range: 50 of 100 at 2 s takes 1 s. 1 of 100 would take 0.02 s
    // and is lifted to the minimum of 0.1. An empty range has no fraction to go by and counts
    // units: 200 * 0.015 = 3 s, while 10 units, 0.15 s, are lifted to 0.5.
    const Case cases[] = {
        {0, 100, 0, 50, 2, 0.1f, 1.0f},
        {0, 100, 0, 1, 2, 0.1f, 0.1f},
        {0, 0, 0, 200, 2, 0.5f, 3.0f},  // empty range: 0.015 s per unit
        {0, 0, 0, 10, 2, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        bar->MaxValue(c.max);
        bar->MinValue(c.min);
        bar->Value(c.from);
        EXPECT_NEAR(bar->ValueToDuration(c.to, c.speed, c.minDuration), c.expected, 1e-5);
    }
    Set(0, 100, 25);
    EXPECT_NEAR(bar->PercentToDuration(0.75f, 3, 0.2f), 1.5f, 1e-5);
    EXPECT_NEAR(bar->PercentToDuration(0.3f, 3, 0.2f), 0.2f, 1e-5);
}

TEST_F(UIProgressBarTest, ValueTo_EasesThroughTheSetterAndCallsBack) {
    Set(0, 100, 0);
    int callbacks = 0;
    bar->StartCoroutine(bar->ValueTo(50, 2, 0.1f, [&] { ++callbacks; }));  // 1 s
    StepFrames(30);
    // Wide limits around the middle of the run, so the exact shape of the easing is not pinned
    // down.
    EXPECT_GT(bar->Value(), 10);
    EXPECT_LT(bar->Value(), 40);
    EXPECT_EQ(text->text(), std::to_string(static_cast<int>(bar->Value())) + "/100");
    EXPECT_EQ(callbacks, 0);
    StepFrames(32);
    EXPECT_FLOAT_EQ(bar->Value(), 50);
    EXPECT_EQ(callbacks, 1);

    bar->StartCoroutine(bar->PercentTo(1, 1, 0.1f, [&] { ++callbacks; }));  // 0.5 s
    StepFrames(32);
    EXPECT_FLOAT_EQ(bar->Percent(), 1);
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(bar->isProgressComplete());
}

// Red, green and blue stay as they were, and the inactive sprite is passed over and keeps its
// alpha of 1.
TEST_F(UIProgressBarTest, Alpha_ReachesEveryActiveSprite) {
    auto& shown = GameObject::Create("Shown", root).AddComponent<engine::SpriteView>();
    shown.SetColor({0.2f, 0.3f, 0.4f, 1});
    GameObject& hiddenObject = GameObject::Create("Hidden", root);
    auto& hidden = hiddenObject.AddComponent<engine::SpriteView>();
    hiddenObject.SetActive(false);
    bar->Alpha(0.25f);
    EXPECT_EQ(shown.color(), engine::Color(0.2f, 0.3f, 0.4f, 0.25f));
    EXPECT_FLOAT_EQ(hidden.color().a, 1);
}

}  // namespace
