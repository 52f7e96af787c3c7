/*
 * Tests the ScreenUtil routines that take several frames: downloading a picture into a sprite
 * renderer, and playing a skeleton animation to its end. Both are started on a helper component
 * and driven by stepping the engine. Downloads go to a local fixture server over real HTTP and are
 * stepped until the routine ends, while animations run with a fixed frame time so that their
 * frames can be counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/ScreenUtil.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Texture.h"
#include "fixture/FixtureServer.h"
#include "support/EngineTest.h"

using engine::GameObject;
using Quobbly::Utils::ScreenUtil;

namespace {

// Has no behaviour of its own; it is there because a coroutine needs a component to run on.
class Runner : public engine::Component {};

class ScreenUtilMediaTest : public testsupport::EngineTest {
  protected:
    // The runner is made on first use and then shared by all routines of a test. The routine runs
    // up to its first wait inside this call, so its first effects can be checked without a step.
    engine::RoutineHandle Start(engine::Routine routine) {
        if (!runner) runner = &GameObject::Create("Runner").AddComponent<Runner>();
        return runner->StartCoroutine(std::move(routine));
    }
    Runner* runner = nullptr;
};

class WWWDownloadImageTest : public ScreenUtilMediaTest {
  protected:
    void SetUp() override {
        auto config = fixture::FixtureServerConfig::Defaults();
        // The pictures lie in "content", next to the replies directory.
        config.contentDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "content";
        config.checkSignatures = false;
        server = std::make_unique<fixture::FixtureServer>(config);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // against a server that did not start.
        ASSERT_TRUE(server->Start()) << server->StartError();
    }
    void TearDown() override {
        // The base goes first, while the server still exists; the server is released last.
        ScreenUtilMediaTest::TearDown();
        server.reset();
    }
    // Downloads into a renderer that shows an earlier sprite, half transparent and tinted.
    engine::SpriteRenderer& Download(const std::string& url) {
        auto& renderer = GameObject::Create("Banner").AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(earlier);
        renderer.SetColor(tint);
        engine::RoutineHandle routine = Start(ScreenUtil::WWWDownloadImage(&renderer, url));
        // How many frames a real request takes is not fixed, so the loop waits for the routine and
        // not for a frame count.
        StepUntil([&routine] { return !routine.IsRunning(); });
        return renderer;
    }
    // Paths are given without a leading slash here, whereas SetReply takes them with one.
    std::string Url(const std::string& path) const { return server->BaseUrl() + path; }

    std::unique_ptr<fixture::FixtureServer> server;
    // Tests compare this pointer to tell whether the renderer was touched, so the sprite must stay
    // the same object throughout a test.
    const engine::SpritePtr earlier = engine::Sprite::Create(
        std::make_shared<engine::Texture2D>(1, 1, std::vector<std::uint8_t>{9, 9, 9, 9}), {0, 0, 1, 1},
        {0, 0});
    const engine::Color tint{0.5f, 0.5f, 1, 0.5f};
};

TEST_F(WWWDownloadImageTest, Picture_IsShownWholeWithItsPivotInTheMiddleInOpaqueWhite) {
    // The picture is 4 by 2 pixels. A red opaque corner and a half transparent one (alpha 128 of
    // 255) show that both colour and alpha survive the decoding.
    engine::SpriteRenderer& renderer = Download(Url("images/event_banner.png"));
    ASSERT_NE(renderer.sprite(), earlier);
    ASSERT_NE(renderer.sprite(), nullptr);
    const engine::Sprite& sprite = *renderer.sprite();
    EXPECT_EQ(sprite.rect(), (engine::Rect{0, 0, 4, 2}));
    EXPECT_EQ(sprite.pivot(), engine::Vector2(0.5f, 0.5f));
    ASSERT_NE(sprite.texture(), nullptr);
    EXPECT_EQ(sprite.texture()->GetPixel(0, 0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(sprite.texture()->GetPixel(3, 1).a, 128 / 255.0f);
    // The tint and half transparency set by Download must be gone, or the new picture would be
    // drawn with them.
    EXPECT_EQ(renderer.color(), engine::Color::white());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(WWWDownloadImageTest, Failures_WarnAndLeaveTheRendererAlone) {
    // This request gets its answer, but the body is no picture, so the failure lies in the
    // decoding and not in the transfer.
    server->SetReply("/images/not_a_picture.png", fixture::FixtureReply::Text("<html>gone</html>"));
    server->SetReply("/images/broken.png", fixture::FixtureReply::Status(500));
    const struct {
        const char* name;
        std::string url;
    } cases[] = {
        {"not found", Url("images/missing.png")},
        {"server error", Url("images/broken.png")},
        {"no picture", Url("images/not_a_picture.png")},
        {"nobody listening", "http://127.0.0.1:1/images/event_banner.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must find its own warning, not one left by the case before.
        log.Clear();
        engine::SpriteRenderer& renderer = Download(c.url);
        EXPECT_EQ(renderer.sprite(), earlier);
        EXPECT_EQ(renderer.color(), tint);
        EXPECT_TRUE(log.Contains("Failed to download texture from " + c.url)) << c.url;
    }
}

TEST_F(WWWDownloadImageTest, Http_BecomesHttpsOnTheWebPlayerOnly) {
    const std::string plain = Url("images/event_banner.png");
    engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
    engine::SpriteRenderer& web = Download(plain);
    // The fixture server speaks plain HTTP, so the secure request fails, naming its URL.
    EXPECT_EQ(web.sprite(), earlier);
    EXPECT_TRUE(log.Contains("Failed to download texture from https://127.0.0.1:")) << plain;

    log.Clear();
    // The same plain address now works as given, so the change to https depends on the platform
    // alone.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_NE(Download(plain).sprite(), earlier);
    EXPECT_FALSE(log.Contains("Failed to download texture"));
}

class ScreenUtilPlayTest : public ScreenUtilMediaTest {
  protected:
    void SetUp() override {
        // With 0.1 seconds a frame the durations below turn into whole frames: Idle 3, Spawn 5,
        // Opening 2. The "frames" column of the test relies on this.
        engine().SetFixedDeltaTime(0.1);
        auto data = std::make_shared<engine::SkeletonData>();
        data->AddAnimation("Idle", 0.3)
            .AddAnimation("Crate_V2_Spawn", 0.5)
            .AddAnimation("Crate_V2_Opening", 0.2);
        skeleton = &GameObject::Create("Crate").AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(data);
    }
    engine::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(ScreenUtilPlayTest, Play_RunsTheAnimationOnceAndEndsWithItsTrackEntry) {
    const struct {
        const char* name;
        const char* animation;
        int track;
        const char* played;
        int frames;
    } cases[] = {
        {"named", "Crate_V2_Spawn", 0, "Crate_V2_Spawn", 5},
        {"on another track", "Crate_V2_Opening", 1, "Crate_V2_Opening", 2},
        {"unknown name: the current animation", "No such animation", 0, "Idle", 3},
        {"no name: the current animation", "", 0, "Idle", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives track 0 a looping current animation. When the name is unknown or empty, Play falls
        // back to it but plays it once, which is why the entry must not loop.
        skeleton->state().SetAnimation(0, "Idle", true);
        engine::RoutineHandle routine = Start(ScreenUtil::Play(skeleton, c.animation, c.track));
        // Fetched right after the start and kept, so that its completion can still be checked once
        // the routine is over.
        const engine::TrackEntryPtr entry = skeleton->state().GetCurrent(c.track);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->animation().name, c.played);
        EXPECT_FALSE(entry->loop());
        // Stops one frame short: Spawn has run 0.4 of its 0.5 seconds and the routine must still
        // wait. The next step has to end it, neither earlier nor later.
        StepFrames(c.frames - 1);
        EXPECT_TRUE(routine.IsRunning());
        Step();
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_TRUE(entry->IsComplete());
        skeleton->state().ClearTracks();
    }

    // Another animation set on the track ends the wait on the replaced one.
    {
        engine::RoutineHandle replaced = Start(ScreenUtil::Play(skeleton, "Crate_V2_Spawn"));
        Step();
        ASSERT_TRUE(replaced.IsRunning());
        // By the check, 0.3 of the replaced animation's 0.5 seconds have passed, and the new one
        // loops, so only the replacement can have ended the wait.
        skeleton->state().SetAnimation(0, "Crate_V2_Opening", true);
        StepFrames(2);
        EXPECT_FALSE(replaced.IsRunning());
        skeleton->state().ClearTracks();
    }

    // A skeleton that goes away ends the routine.
    engine::RoutineHandle routine = Start(ScreenUtil::Play(skeleton, "Crate_V2_Spawn"));
    // Two frames cover 0.2 of 0.5 seconds, so the routine ends because the skeleton is gone. The
    // fixture's pointer must not be used after this, which is why this case comes last.
    engine::Destroy(&skeleton->gameObject());
    StepFrames(2);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
