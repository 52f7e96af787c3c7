/*
 * Moves the engine frame by frame and checks what changes over time or through linked components:
 * animator states, triggers and behaviours, colours passed on to other components, and the
 * unloading of assets. State lengths can be counted in frames because the tests step by hand. Play
 * shows its effect at once, while triggers and unloading take effect in a step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AssetBundle.h"
#include "engine/ColorAdapter.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/TextMesh.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

using engine::Animator;
using engine::Color;
using engine::GameObject;

namespace {

class AnimationTest : public testsupport::EngineTest {
  protected:
    // Frames of 0.1 s make the state lengths countable: 0.5 s is five frames at speed 1.
    void SetUp() override { engine().SetFixedDeltaTime(0.1); }
    Animator& MakeClouds() {
        Animator& clouds = GameObject::Create("Clouds").AddComponent<Animator>();
        clouds.AddState("OffScreen", 0);
        clouds.AddState("In", 0.5);
        clouds.AddState("Out", 0.6);
        return clouds;
    }
};

TEST_F(AnimationTest, Animator_StateIsDoneAfterItsLengthOverTheSpeed) {
    // The count is length / (speed * 0.1), rounded up: at speed 2 a frame covers 0.2 s, and 0.5 /
    // 0.2 = 2.5 takes 3 frames.
    const struct {
        const char* name;
        float speed;
        int frames;  // frames of 0.1 s after the play frame until "In" (0.5 s) is done
    } cases[] = {{"speed 1", 1, 5}, {"twice as fast", 2, 3}, {"half speed", 0.5f, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animator& clouds = MakeClouds();
        clouds.SetSpeed(c.speed);
        Step();  // started
        clouds.Play("In");
        EXPECT_EQ(clouds.GetCurrentStateName(0), "Base.In");
        EXPECT_TRUE(clouds.IsCurrentState("Base.In"));
        int frames = 0;
        // The limit of 50 ends the loop even if the state is never done.
        while (!clouds.currentStateDone() && frames < 50) {
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        // The time is held at the state's length: at speed 2 three frames make 0.6 s of 0.5 s, yet
        // the result is 1.0 and not 1.2.
        EXPECT_DOUBLE_EQ(clouds.normalizedTime(), 1.0);
        // A done state stays current until another plays.
        StepFrames(3);
        EXPECT_EQ(clouds.GetCurrentStateName(), "Base.In");
        // Takes this case's animator away before the next case adds its own.
        engine::DestroyImmediate(&clouds.gameObject());
    }
}

TEST_F(AnimationTest, Animator_PlaysAgainFromTheStartAndRefusesUnknownStates) {
    Animator& clouds = MakeClouds();
    // Before the first Play there is no current state, so "not done" does not have to mean that
    // something is running.
    EXPECT_EQ(clouds.GetCurrentStateName(), "");
    EXPECT_FALSE(clouds.currentStateDone());
    clouds.Play("OffScreen");
    EXPECT_TRUE(clouds.currentStateDone());  // a state of length 0 is done at once
    clouds.Play("Out");
    StepFrames(3);
    EXPECT_NEAR(clouds.currentStateTime(), 0.3, 1e-9);  // played between frames: moves from the next one
    // Playing the current state again restarts it from 0, whereas an unknown name leaves the
    // current state in place and logs a line.
    clouds.Play("Out");
    EXPECT_EQ(clouds.currentStateTime(), 0);
    clouds.Play("Sideways");
    EXPECT_EQ(clouds.GetCurrentStateName(), "Base.Out");
    EXPECT_TRUE(log.Contains("no state Sideways"));
    EXPECT_EQ(clouds.GetCurrentStateName(1), "");
    // The list holds what was asked for, the refused Sideways included.
    EXPECT_EQ(clouds.requests(),
              (std::vector<std::string>{"play OffScreen", "play Out", "play Out", "play Sideways"}));
}

TEST_F(AnimationTest, Animator_TriggersStaySetUntilATransitionUsesThem) {
    Animator& button = GameObject::Create("Button").AddComponent<Animator>();
    button.AddState("Idle", 1);
    button.AddState("Glow", 0.3);
    // A transition names its trigger and the state it leads to, but no state to come from.
    button.AddTransition("glimwick", "Glow");
    button.Play("Idle");
    button.SetTrigger("unused");
    // Setting a trigger marks it; the step takes the transition and clears the trigger it used.
    // One that no transition waits for stays set until it is reset.
    button.SetTrigger("glimwick");
    EXPECT_TRUE(button.IsTriggerSet("glimwick"));
    Step();
    EXPECT_EQ(button.GetCurrentStateName(), "Base.Glow");
    EXPECT_FALSE(button.IsTriggerSet("glimwick"));
    EXPECT_TRUE(button.IsTriggerSet("unused"));
    button.ResetTrigger("unused");
    EXPECT_FALSE(button.IsTriggerSet("unused"));
}

TEST_F(AnimationTest, Animator_TellsAStatesBehavioursEachTimeItIsEntered_ByPlayOrTransition) {
    struct Recorder : engine::StateBehaviour {
        std::vector<std::string> entered;
        // The view is copied into a string, since the text it points to need not outlive the call.
        void OnStateEnter(Animator&, std::string_view state) override { entered.emplace_back(state); }
    };
    Animator& stage = GameObject::Create("Stage").AddComponent<Animator>();
    stage.AddState("Idle", 1);
    stage.AddState("End", 1);
    stage.AddTransition("finish", "End");
    auto recorder = std::make_shared<Recorder>();
    // Bound to End alone, so entering Idle records nothing. The list ends up with one entry from
    // Play and one from the trigger, both without the "Base." prefix that GetCurrentStateName
    // gives.
    stage.AddBehaviour("End", recorder);
    stage.Play("Idle");
    EXPECT_TRUE(recorder->entered.empty());
    stage.Play("End");
    stage.Play("Idle");
    stage.SetTrigger("finish");
    Step();
    EXPECT_EQ(recorder->entered, (std::vector<std::string>{"End", "End"}));
}

TEST_F(AnimationTest, ColorAdapter_HandsItsColourToTheSpriteAndTheText) {
    GameObject& badge = GameObject::Create("Badge");
    auto& sprite = badge.AddComponent<engine::SpriteView>("badge");
    auto& label = badge.AddComponent<engine::Label>("3");
    auto& adapter = badge.AddComponent<engine::ColorAdapter>();
    adapter.SetColor({1, 0, 0, 0.25f});
    EXPECT_EQ(sprite.color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(label.color(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(adapter.color(), Color(1, 0, 0, 0.25f));
}

TEST_F(AnimationTest, TextMesh_ItsColourIsItsRenderersMaterialColour) {
    GameObject& text = GameObject::Create("Damage");
    auto& mesh = text.AddComponent<engine::TextMesh>("12");
    // The test adds no renderer itself: adding the TextMesh brings it along.
    auto* renderer = text.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    mesh.SetColor(Color::red().WithAlpha(0.5f));
    EXPECT_EQ(renderer->material()->color(), Color::red().WithAlpha(0.5f));
    EXPECT_EQ(mesh.color().a, 0.5f);
}

TEST_F(AnimationTest, UnloadUnusedAssets_LetsGoOfDecodedAssetsNobodyHolds) {
    engine::AssetBundleWriter writer;
    std::string error;
    ASSERT_TRUE(writer.AddFromSource(nlohmann::json::parse(R"({"assets": [
        {"name": "Credits", "type": "Text", "text": "made here"},
        {"name": "Rules", "type": "Text", "text": "play fair"}]})"),
                                     error))
        << error;
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes(), "texts", &error);
    ASSERT_NE(bundle, nullptr) << error;
    auto held = bundle->LoadAsset<engine::TextAsset>("Credits");
    // This pointer lives until the end of the statement, so afterwards the test no longer holds
    // Rules, while held keeps Credits in use.
    ASSERT_NE(bundle->LoadAsset<engine::TextAsset>("Rules"), nullptr);
    ASSERT_EQ(bundle->loadedAssetCount(), 2u);

    // The work is only requested here; the count stays at 2 until the next frame.
    engine::AsyncOperation unload = engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(unload.isDone());
    EXPECT_EQ(bundle->loadedAssetCount(), 2u);
    Step();
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(bundle->loadedAssetCount(), 1u);
    // What is still held is the same object; what was let go decodes again.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Credits"), held);
    auto rules = bundle->LoadAsset<engine::TextAsset>("Rules");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->text, "play fair");
    EXPECT_FALSE(held->IsDestroyed());
}

TEST_F(AnimationTest, Screen_SleepTimeoutTakesTheTwoSettingsAndSeconds) {
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kSystemSetting);
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    engine::Screen::SetSleepTimeout(30);
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
    // A negative value is not refused as such, since -1 is kNeverSleep; -7 is neither setting nor
    // seconds, so the 30 stays.
    engine::Screen::SetSleepTimeout(-7);
    EXPECT_EQ(engine::Screen::sleepTimeout(), 30);
}

}  // namespace
