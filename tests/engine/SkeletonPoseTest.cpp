/*
 * Checks the slot timelines of skeleton animations, from the JSON text to the objects they move.
 * Two tests stop at SkeletonData::FromJson: one reads a good document back, the other expects null
 * and a reason for each bad one. The last test gives the parsed data to a SkeletonAnimation,
 * builds child objects whose paths match the slot names, and steps frames to compare visibility,
 * scale, opacity and position. Its expected numbers rest on the fixed time step that the fixture
 * sets.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;

namespace {

class SkeletonPoseTest : public testsupport::EngineTest {
  protected:
    // One frame moves the clock by 0.1, so frame counts turn directly into animation times: five
    // frames reach 0.5, the middle key of Pop.
    void SetUp() override { engine().SetFixedDeltaTime(0.1); }
    engine::Lifetime listeners;
};

// "Pop" grows and fades the glow in and out while the card slides across; "Tint" on another track
// fades the glow too.
const char* kDocument = R"({"animations": [
  {"name": "Pop", "duration": 1.0, "events": [{"name": "Peak", "time": 0.5, "int": 3, "string": "up"}], "slots": [
    {"slot": "Glow", "keys": [{"time": 0.5, "scale": 2, "alpha": 1}, {"time": 0, "scale": 0, "alpha": 0},
                              {"time": 1.0, "scale": 1, "alpha": 0}]},
    {"slot": "Holder/Card", "keys": [{"time": 0, "position": [-1, 0]}, {"time": 1.0, "position": [1, 0.5]}]}]},
  {"name": "Tint", "duration": 0.4, "slots": [{"slot": "Glow", "keys": [{"time": 0, "scale": 3, "alpha": 0.5}]}]}
]})";

TEST_F(SkeletonPoseTest, Document_ReadsAnimationsEventsAndSlotTimelinesInTimeOrder) {
    std::string error;
    const auto data = SkeletonData::FromJson(nlohmann::json::parse(kDocument), &error);
    ASSERT_NE(data, nullptr) << error;
    const engine::SkeletonAnimationClip* pop = data->FindAnimation("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_DOUBLE_EQ(pop->duration, 1.0);
    ASSERT_EQ(pop->events.size(), 1u);
    EXPECT_EQ(pop->events[0].name, "Peak");
    EXPECT_EQ(pop->events[0].intValue, 3);
    EXPECT_EQ(pop->events[0].stringValue, "up");
    ASSERT_EQ(pop->slots.size(), 2u);
    EXPECT_FALSE(pop->slots[0].moves) << "no key gives a position";
    EXPECT_TRUE(pop->slots[1].moves);
    std::vector<double> times;
    // The document lists the Glow keys as 0.5, 0, 1.0, so the ascending order expected here has to
    // come from the reader and not from the text.
    for (const auto& key : pop->slots[0].keys) times.push_back(key.time);
    EXPECT_EQ(times, (std::vector<double>{0, 0.5, 1.0}));
    // 0.25 is halfway between the keys at 0 and 0.5: scale goes half the way from 0 to 2, giving
    // 1, and alpha half the way from 0 to 1, giving 0.5.
    const engine::SkeletonSlotKey mid = pop->slots[0].At(0.25);
    EXPECT_FLOAT_EQ(mid.scale, 1.0f);
    EXPECT_FLOAT_EQ(mid.alpha, 0.5f);
    EXPECT_FLOAT_EQ(pop->slots[0].At(7).scale, 1.0f) << "after the last key its pose holds";
}

TEST_F(SkeletonPoseTest, Document_ThatDoesNotReadGivesNoneWithTheReason) {
    const struct {
        const char* name;
        const char* document;
    } cases[] = {
        {"negative time", R"({"animations": [{"name": "A", "duration": -1}]})"},
        {"no name", R"({"animations": [{"duration": 1}]})"},
        {"position not a pair",
         R"({"animations": [{"name": "A", "slots": [{"slot": "S", "keys": [{"position": [1]}]}]}]})"},
        {"number out of range",
         R"({"animations": [{"name": "A", "slots": [{"slot": "S", "keys": [{"scale": 1e300}]}]}]})"},
        {"slots not a list", R"({"animations": [{"name": "A", "slots": {"S": []}}]})"},
        {"slot unnamed", R"({"animations": [{"name": "A", "slots": [{"slot": "", "keys": []}]}]})"},
    };
    // Every document here is well-formed JSON, so parse succeeds and the refusal comes from
    // FromJson itself. The scale 1e300, for instance, is a valid double but too large for a float.
    // The error string is new for each case, so an earlier reason cannot satisfy a later check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(c.document), &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SkeletonPoseTest, SlotTimelines_PoseTheObjectsUnderTheSkeletonAsTheAnimationPlays) {
    GameObject& root = GameObject::Create("Effect");
    auto& skeleton = root.AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(SkeletonData::FromJson(nlohmann::json::parse(kDocument)));
    // Slots find their objects by path below the skeleton's own object: Glow is a direct child,
    // while Card sits inside Holder to match "Holder/Card".
    GameObject& glow = GameObject::Create("Glow", &root);
    auto& sprite = glow.AddComponent<engine::SpriteView>("glow");
    sprite.SetColor({1, 0.5f, 0, 1});
    // Glow starts hidden, so the first step passes only if the timeline switches the object on.
    glow.SetActive(false);
    GameObject& card = GameObject::Create("Card", &GameObject::Create("Holder", &root));
    card.transform().SetLocalPosition({0, 0, 0.25f});
    std::vector<std::string> started;
    // The listener must be added before SetAnimation, because Start fires during that call: the
    // entry is expected before any frame is stepped.
    skeleton.state().Start.AddListener(listeners, [&started](engine::TrackEntry& e) {
        started.push_back(e.animation().name + "@" + std::to_string(e.trackIndex()));
    });

    skeleton.state().SetAnimation(0, "Pop", false);
    EXPECT_EQ(started, std::vector<std::string>{"Pop@0"});
    // Frames add up from row to row, so the rows stand at 0.1, 0.5, 1.0 and 1.3. At 0.1 the scale
    // is 2 * 0.1 / 0.5 = 0.4 and the card is at -1 + 2 * 0.1 = -0.8. The last row is past the end
    // of Pop, where the final pose holds.
    const struct {
        int frames;  // more
        bool glowShown;
        float scale, alpha, cardX;
    } steps[] = {{1, true, 0.4f, 0.2f, -0.8f},
                 {4, true, 2.0f, 1.0f, 0.0f},
                 {5, false, 1.0f, 0.0f, 1.0f},
                 {3, false, 1.0f, 0.0f, 1.0f}};
    for (const auto& s : steps) {
        StepFrames(s.frames);
        SCOPED_TRACE(engine::Time::frameCount());
        // Visibility follows the opacity: at alpha 0 the object itself is switched off, not just
        // drawn transparent.
        EXPECT_EQ(glow.activeSelf(), s.glowShown);
        EXPECT_NEAR(glow.transform().localScale().x, s.scale, 1e-4);
        EXPECT_NEAR(sprite.color().a, s.alpha, 1e-4);
        EXPECT_FLOAT_EQ(sprite.color().g, 0.5f) << "only the opacity is the timeline's";
        EXPECT_NEAR(card.transform().localPosition().x, s.cardX, 1e-4);
        EXPECT_FLOAT_EQ(card.transform().localPosition().z, 0.25f) << "depth is the template's";
    }

    // A later track wins where both name a slot; the first keeps posing its own slots.
    skeleton.state().SetAnimation(0, "Pop", false);
    skeleton.state().SetAnimation(1, "Tint", false);
    // Two frames put Pop at 0.2, where it alone would give Glow a scale of 0.8; the 3 comes from
    // Tint on track 1. The card, which Tint does not name, still follows Pop to -1 + 2 * 0.2 =
    // -0.6.
    StepFrames(2);
    EXPECT_TRUE(glow.activeSelf());
    EXPECT_NEAR(glow.transform().localScale().x, 3.0f, 1e-4);
    EXPECT_NEAR(card.transform().localPosition().x, -0.6f, 1e-4);
    EXPECT_EQ(started, (std::vector<std::string>{"Pop@0", "Pop@0", "Tint@1"}));
}

}  // namespace
