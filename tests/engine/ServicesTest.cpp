/*
 * Checks the engine's services around the frame: clocks, input, random numbers, resources, text
 * icons and application state. Time and input come from the test itself, which sets the frame
 * length, moves the clocks and queues a tap or a key, then calls Step to let a frame take them in.
 * Frame services are callbacks run during Step, and here they serve as probes for what Input shows
 * within a frame. The resource tests load a bundled asset first and then switch to a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TextIcons.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

class ServicesTest : public testsupport::EngineTest {};

TEST_F(ServicesTest, Clocks_AdvancePerFrameAndCanBeSet) {
    engine().SetFixedDeltaTime(0.5);
    engine().SetTimeScale(0.5);
    StepFrames(2);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    // Two frames of 0.5 s are 1.0 in real time; the scale of 0.5 halves that to 0.5 of game time
    // and 0.25 per frame.
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.5);
    EXPECT_DOUBLE_EQ(engine::Time::unscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 1.0);
    EXPECT_DOUBLE_EQ(engine::Time::deltaTime(), 0.25);

    auto utc = engine::Time::NowUtc();
    engine().AdvanceRealtime(60);
    EXPECT_DOUBLE_EQ(engine::Time::realtimeSinceStartup(), 61.0);
    // Exact equality holds because the wall clock moves by what the test adds and not by the time
    // the test takes.
    EXPECT_EQ(engine::Time::NowUtc() - utc, 60s);
    EXPECT_DOUBLE_EQ(engine::Time::time(), 0.5) << "a stall moves no game time";

    engine().SetNowLocal(engine::Time::NowUtc() + 1h);
    EXPECT_EQ(engine::Time::UtcOffset(), 1h);
    EXPECT_EQ(engine::Time::NowLocal() - engine::Time::NowUtc(), 1h);
    auto before = engine::Time::UnixSecondsNow();
    engine().AdvanceWallClock(-3600s);
    EXPECT_EQ(engine::Time::UnixSecondsNow(), before - 3600);
}

TEST_F(ServicesTest, Frame_ServicesRunAfterInputBeforeUpdate) {
    int runs = 0;
    bool sawBack = false;
    int id = engine().AddFrameService([&] {
        ++runs;
        // Keeps the first sighting, since the key is down in one frame and the next run would
        // overwrite it.
        sawBack = sawBack || engine::Input::backPressed();
    });
    engine().input().PressBack();
    Step();
    EXPECT_TRUE(sawBack);
    Step();
    EXPECT_FALSE(engine::Input::backPressed()) << "the back key went down in one frame only";
    engine().RemoveFrameService(id);
    Step();
    EXPECT_EQ(runs, 2);
}

TEST_F(ServicesTest, Input_TapDrivesTouchAndMouseFallback) {
    engine().input().Tap({5, 7});
    int touches = 0, downs = 0, ups = 0;
    engine().AddFrameService([&] {
        touches += engine::Input::touchCount();
        downs += engine::Input::GetMouseButtonDown(0);
        ups += engine::Input::GetMouseButtonUp(0);
    });
    Step();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector2{5, 7}));
    Step();
    Step();
    // A tap lasts two frames, the press and then the release; the third Step finds no touch. The
    // mouse shows the same tap as one button down and one button up.
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(ServicesTest, Random_IsSeedable) {
    engine::Random::InitState(7);
    int a = engine::Random::Range(0, 1000);
    float f = engine::Random::Range(2.0f, 3.0f);
    engine::Random::InitState(7);
    // The draws must come in the same order as above, int before float, for the seed to repeat
    // them.
    EXPECT_EQ(engine::Random::Range(0, 1000), a);
    EXPECT_FLOAT_EQ(engine::Random::Range(2.0f, 3.0f), f);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        int v = engine::Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        auto p = engine::Random::insideUnitSphere();
        ASSERT_LE(p.magnitude(), 1.0f);
    }
    // The upper bound is left out, so -2 to 3 gives -2, -1, 0, 1 and 2, and 200 draws are plenty
    // to meet all five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
}

TEST_F(ServicesTest, Resources_LoadTextAndJsonByPath) {
    auto info = engine::Resources::Load<engine::JsonAsset>("AppInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->document.contains("client_version"));

    // From here on paths lead to the temporary directory, so AppInfo had to be loaded before.
    engine::Paths::SetResourcesDir(tempDir());
    std::filesystem::create_directories(tempDir() / "Config");
    // The unnamed stream closes at the end of the statement, so the text is in the file when Load
    // reads it.
    std::ofstream(tempDir() / "Config" / "Setup.txt") << "hello";
    std::ofstream(tempDir() / "Config" / "Broken.json") << "{ nope";
    auto text = engine::Resources::Load<engine::TextAsset>("Config/Setup");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "hello");
    EXPECT_EQ(text->name, "Setup");
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Config/Missing"), nullptr);
    EXPECT_EQ(engine::Resources::Load<engine::JsonAsset>("Config/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("not valid JSON"));
}

TEST_F(ServicesTest, TextIcons_BuiltInDefaultFromTheResourcesAndReplaceable) {
    auto builtIn = engine::Resources::Load<engine::SpriteAsset>("Sprites/DefaultInlineTextIcons");
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn->name, "DefaultInlineTextIcons");
    engine::TextIcons::SetDefaultSpriteAsset(builtIn);
    EXPECT_TRUE(engine::TextIcons::HasIcon("coin"));
    EXPECT_FALSE(engine::TextIcons::HasIcon("token"));
    auto other = std::make_shared<engine::SpriteAsset>();
    other->sprites = {"token"};
    // Replaces the whole set and does not add to it, so coin is gone afterwards.
    engine::TextIcons::SetDefaultSpriteAsset(other);
    EXPECT_TRUE(engine::TextIcons::HasIcon("token"));
    EXPECT_FALSE(engine::TextIcons::HasIcon("coin"));
    engine::TextIcons::SetDefaultSpriteAsset(nullptr);
    EXPECT_FALSE(engine::TextIcons::HasIcon("token"));

    engine::Paths::SetResourcesDir(tempDir());
    std::filesystem::create_directories(tempDir() / "Sprites");
    // Valid JSON, but sprites is a string and not a list, so the refusal is about the asset's
    // shape and not about parsing.
    std::ofstream(tempDir() / "Sprites" / "Odd.json") << R"({"sprites": "coin"})";
    EXPECT_EQ(engine::Resources::Load<engine::SpriteAsset>("Sprites/Odd"), nullptr);
    EXPECT_TRUE(log.Contains("is not a sprite asset"));
}

TEST_F(ServicesTest, Application_DefaultsAndQuitRequest) {
    EXPECT_EQ(engine::Application::platform(), engine::RuntimePlatform::Android);
#ifdef NDEBUG
    EXPECT_FALSE(engine::Application::isDebugBuild());
#else
    EXPECT_TRUE(engine::Application::isDebugBuild());
#endif
    EXPECT_FALSE(engine::Application::quitRequested());
    // Quit records a request and returns; the process goes on, or the next line could not check
    // it.
    engine::Application::Quit();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
