// The boot scene: logo, splash and progress timing, the boot's steps in order, the first-screen
// choice and the game-services sign-in, over the game's real registry and the fixture server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FixtureReplies.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/PartitionsManager.h"
#include "assets/SplashScreenManager.h"
#include "battle/CombatManager.h"
#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "ui/ScreenManager.h"
#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SpriteCollection.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiImage.h"
#include "engine/UiSpriteView.h"
#include "fixture/BaseUrl.h"
#include "fixture/FixtureServer.h"
#include "game/CardLevelsFeed.h"
#include "game/ClientRoot.h"
#include "game/Startup.h"
#include "game/TestSceneController.h"
#include "net/JSONObject.h"
#include "platform/GameServices.h"
#include "platform/QorvaneAPI.h"
#include "platform/RecordingGameServices.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "support/EngineTest.h"
#include "ui/AssetBundleDownloadPopup.h"
#include "ui/PopupManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BootTest : public testsupport::EngineTest {
  protected:
    engine::Lifetime feedOwner_;

    void SetUp() override {
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        ClientRoot::Install();
        CardLevelsFeed{feedOwner_.Watch()};
        for (const char* scene : {"IntroScreen", "HomeScreen", "LostConnection", "RestartScreen"}) {
            engine::SceneManager::Register(scene, [this, scene](engine::Scene&) { loaded.push_back(scene); });
        }
        auto services = std::make_unique<platform::RecordingGameServices>();
        gameServices = services.get();
        platform::GameServices::SetCurrent(std::move(services));
    }

    void TearDown() override {
        testsupport::EngineTest::TearDown();
        platform::GameServices::SetCurrent(nullptr);
        server_.reset();
        AppInfo::SetServerUrlOverride("");
        // A fresh publisher SDK without the sign-in this boot made, for the tests that follow.
        platform::QorvaneAPI::SetCurrent(nullptr);
    }

    // One frame; while requests are on the wire it first waits for the socket (not a fixed time).
    void NetStep() {
        // Every reply here comes at once: a frame waits for the socket rather than a short timer,
        // so the seconds this test counts do not depend on how busy the machine is.
        if (engine::HttpClient::Shared().ActiveCount() > 0)
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(1000));
        Step();
    }
    void AdvanceSeconds(double seconds) {
        const double until = engine().unscaledTime() + seconds - 1e-9;
        while (engine().unscaledTime() < until) NetStep();
    }
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) NetStep();
        EXPECT_TRUE(done()) << "condition not met within " << maxFrames << " frames";
        return done();
    }

    // Loads the boot scene and steps until it is built.
    void Boot() {
        engine::SceneManager::LoadScene(Startup::kSceneName);
        ASSERT_TRUE(StepUntil([this] { return Find("/Startup") != nullptr; }));
    }

    Startup& Driver() { return *Find("/Startup")->GetComponent<Startup>(); }
    bool Shown(const char* path) { return Find(path) && Find(path)->activeInHierarchy(); }

    void Dispatch(const std::string& reply) {
        auto tree = VyxCore::Data::JSONObject::FromText(reply, false);
        VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    }

    std::vector<std::string> loaded;
    platform::RecordingGameServices* gameServices = nullptr;
    std::unique_ptr<fixture::FixtureServer> server_;
};

TEST_F(BootTest, Boot_ShowsLogoForOneSecondThenSplashWithProgress) {
    engine::PlayerPrefs::SetInt("intro_viewed", 1);
    Boot();
    EXPECT_TRUE(Shown("/MainScreen/LicensorLogo"));
    EXPECT_FALSE(Shown("/MainScreen/ProgressBar"));
    AdvanceSeconds(0.9);
    EXPECT_TRUE(Shown("/MainScreen/LicensorLogo"));
    AdvanceSeconds(0.2);
    EXPECT_FALSE(Shown("/MainScreen/LicensorLogo"));
    EXPECT_TRUE(Shown("/MainScreen/ProgressBar"));
    EXPECT_FALSE(Driver().LoadingText->text().empty());

    Messenger::Broadcast<int>("INIT_PROGRESS", 35);
    EXPECT_FLOAT_EQ(Driver().ProgressBar->value(), 0.35f);
    EXPECT_EQ(Driver().ProgressBarText->text(), "35%");

    // The managers are ready long before 2.5 s; the first screen waits for the splash, then for
    // the clouds to cover the boot scene (0.6 s).
    ASSERT_TRUE(VyxCore::AbstractManagers::IsReady());
    AdvanceSeconds(1.2);
    EXPECT_FALSE(Managers::Screen()->IsLoading());
    AdvanceSeconds(0.4);
    EXPECT_TRUE(Managers::Screen()->IsLoading());
    EXPECT_THAT(loaded, IsEmpty());
    AdvanceSeconds(0.7);
    EXPECT_THAT(loaded, ElementsAre("HomeScreen"));
}

// The boot screen before any manager is up: its splash and logo draw the application's own art,
// laid out on the screen, and the bar with its percentage lies near the bottom.
TEST_F(BootTest, Boot_ScreenDrawsItsOwnArtLaidOutOnScreen) {
    engine::PlayerPrefs::SetInt("intro_viewed", 1);
    // No splash scheduled: the scene's own picture stays.
    nlohmann::ordered_json init = MergedInitJson();
    init.erase("splashscreen_data");
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    Boot();
    const float halfHeight = Startup::kViewHeight / 2;
    const float halfWidth = halfHeight * static_cast<float>(engine::Screen::width()) /
                            static_cast<float>(engine::Screen::height());
    // A widget's rectangle in the world (the boot screen neither turns nor scales).
    auto worldRect = [](const engine::Widget& widget) {
        const engine::Vector3 at = widget.transform().position();
        const engine::Rect& r = widget.rect();
        return engine::Rect{at.x + r.x, at.y + r.y, r.width, r.height};
    };
    auto onScreen = [&](const engine::Rect& r) {
        return r.width > 0 && r.height > 0 && r.x >= -halfWidth && r.x + r.width <= halfWidth &&
               r.y >= -halfHeight && r.y + r.height <= halfHeight;
    };
    // Real art: the sprite, known by name, finds a definition of the application's boot
    // collection on a page with pixels.
    auto drawsArt = [](const engine::SpriteView& view, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_EQ(view.spriteName(), name);
        const engine::SpriteCollectionPtr art = engine::SpriteView::FindArtByName(name);
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->name, Startup::kBootArtCollection);
        const engine::SpriteDefinition* picture = art->PlatformInstance().Find(name);
        ASSERT_NE(picture, nullptr);
        ASSERT_GE(picture->textureId, 0);
        ASSERT_LT(static_cast<std::size_t>(picture->textureId), art->textures.size());
        const engine::TexturePtr& page = art->textures[static_cast<std::size_t>(picture->textureId)];
        ASSERT_NE(page, nullptr);
        EXPECT_GT(page->width(), 0);
    };
    // The picture's pixel at a fraction of its size, from the lower left.
    auto pixelAt = [](const engine::TexturePtr& picture, float fx, float fy) {
        return picture->GetPixel(static_cast<int>(fx * static_cast<float>(picture->width() - 1)),
                                 static_cast<int>((1 - fy) * static_cast<float>(picture->height() - 1)));
    };
    auto capture = [](std::vector<std::string>& missing) {
        const engine::Display::Picture png = engine::Display::CapturePng(480, 270);
        missing = engine::Display::LastMissingArt().names;
        return engine::Texture2D::Decode(std::as_bytes(std::span(png.png.data(), png.png.size())));
    };
    auto brightness = [](const engine::Color& c) { return c.r + c.g + c.b; };

    // The first second: the logo, centred, over a plain backdrop; the bar is hidden.
    const auto& logo = *Driver().LicensorLogo;
    drawsArt(logo, "licensor_logo");
    const engine::Rect logoRect = worldRect(logo);
    EXPECT_TRUE(onScreen(logoRect));
    EXPECT_NEAR(logoRect.x + logoRect.width / 2, 0, 0.01f);
    EXPECT_NEAR(logoRect.y + logoRect.height / 2, 0, 0.01f);
    std::vector<std::string> missing;
    engine::TexturePtr picture = capture(missing);
    ASSERT_NE(picture, nullptr);
    EXPECT_THAT(missing, IsEmpty());
    const engine::Color backdrop = pixelAt(picture, 0.05f, 0.05f);
    // The logo's middle stands out of the backdrop around it.
    EXPECT_GT(std::abs(brightness(pixelAt(picture, 0.5f, 0.5f)) - brightness(backdrop)), 0.3f);
    EXPECT_FALSE(Shown("/MainScreen/ProgressBar/ProgressBarText"));

    // Then the splash with the bar: the splash covers the screen, the bar and its percentage lie
    // inside it near the bottom, the loading text above the bar.
    AdvanceSeconds(1.1);
    ASSERT_FALSE(Shown("/MainScreen/LicensorLogo"));
    ASSERT_TRUE(Shown("/MainScreen/ProgressBar/ProgressBarText"));
    const auto& splash = *Driver().SplashScreen;
    drawsArt(splash, "splash_default");
    const engine::Rect splashRect = worldRect(splash);
    EXPECT_LE(splashRect.x, -halfWidth + 1e-3f);
    EXPECT_GE(splashRect.x + splashRect.width, halfWidth - 1e-3f);
    EXPECT_LE(splashRect.y, -halfHeight + 1e-3f);
    EXPECT_GE(splashRect.y + splashRect.height, halfHeight - 1e-3f);
    const engine::Rect barRect = worldRect(*Driver().ProgressBar);
    const engine::Rect percentRect = worldRect(*Driver().ProgressBarText);
    for (const engine::Rect& r : {barRect, percentRect}) {
        EXPECT_TRUE(onScreen(r));
        EXPECT_LT(r.y + r.height, -halfHeight / 2) << "near the bottom";
    }
    EXPECT_GE(percentRect.x, barRect.x + barRect.width) << "beside the bar";
    // The loading text at rest (its slide in is over) stands above the bar, inside the screen.
    AdvanceSeconds(0.3);
    const engine::Rect textRect = worldRect(*Driver().LoadingText);
    EXPECT_TRUE(onScreen(textRect));
    EXPECT_GT(textRect.y, barRect.y + barRect.height);
    picture = capture(missing);
    ASSERT_NE(picture, nullptr);
    EXPECT_THAT(missing, IsEmpty());
    // The splash is no flat colour: its top and its middle differ.
    const engine::Color top = pixelAt(picture, 0.5f, 0.98f), middle = pixelAt(picture, 0.1f, 0.5f);
    EXPECT_GT(std::abs(brightness(top) - brightness(middle)), 0.1f);

    // The bar's fill follows the value: half the track at 50 %.
    Messenger::Broadcast<int>("INIT_PROGRESS", 50);
    const engine::GameObject* fill = Find("/MainScreen/ProgressBar/Fill");
    ASSERT_NE(fill, nullptr);
    const auto* fillImage = fill->GetComponent<engine::Image>();
    ASSERT_NE(fillImage, nullptr);
    Messenger::Broadcast<int>("INIT_PROGRESS", 100);
    const float full = fillImage->rect().width;
    Messenger::Broadcast<int>("INIT_PROGRESS", 50);
    EXPECT_GT(full, 0);
    EXPECT_NEAR(fillImage->rect().width, full / 2, 1e-4f);
    EXPECT_LE(full, barRect.width);
}

TEST_F(BootTest, Boot_StepsInOrderSplashPartitionsBundlePromptPopupsThenFirstScreen) {
    engine::PlayerPrefs::SetInt("intro_viewed", 1);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::NowUtc().time_since_epoch()).count();
    engine::PlayerPrefs::SetString(SplashScreenManager::SPLASH_CONFIG_KEY,
                                   R"({"splashscreen":[{"asset":"winter","bundle_id":7,"start_time":)" +
                                       std::to_string(now - 10) + R"(,"end_time":)" +
                                       std::to_string(now + 600) + "}]}");
    std::filesystem::create_directories(dataDir());
    engine::SpriteCollection winter;
    winter.name = "winter";
    engine::SpriteDefinition picture;
    picture.name = "winter";
    winter.sprites = {picture};
    engine::AssetBundleWriter splash;
    splash.Add(winter);
    std::string error;
    ASSERT_TRUE(splash.WriteFile(SplashScreenManager::GetSplashBundleFilepath(7), error)) << error;
    // The stored schedule stays this test's: the server schedules nothing.
    nlohmann::ordered_json init = MergedInitJson();
    init.erase("splashscreen_data");
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    Boot();
    EXPECT_EQ(Find("/MainScreen/Splash")->GetComponent<engine::SpriteView>()->spriteName(), "splash_default");
    AdvanceSeconds(1.05);
    EXPECT_EQ(Find("/MainScreen/Splash")->GetComponent<engine::SpriteView>()->spriteName(), "winter");

    ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
    // The configuration asks for the prompt, and the fresh data folder has the listed bundles
    // uncached.
    Dispatch(R"({"config_data":{"show_download_prompt":1,"asset_bundles_v3_enabled":1}})");
    Ostrolux::AssetBundleManager& assets = *Managers::Assets();
    EXPECT_FALSE(PartitionsManager::Get().serverInitialized());
    AdvanceSeconds(1.5);
    EXPECT_TRUE(PartitionsManager::Get().serverInitialized());
    auto* prompt = engine::GameObject::FindObjectOfType<AssetBundleDownloadPopup>(true);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->IsVisible());
    AdvanceSeconds(1.0);
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_FALSE(assets.downloadPromptAccepted);
    // A message displaces the prompt, which agrees; the prompt comes back after the message, and
    // the first screen waits for both.
    engine::Handle<Popup> message(Managers::Popup()->Message("Welcome back", {}, {}, 0.0f));
    AdvanceSeconds(1.0);
    EXPECT_FALSE(prompt->IsVisible());
    EXPECT_TRUE(assets.downloadPromptAccepted);
    EXPECT_THAT(loaded, IsEmpty());
    message->Hide();
    AdvanceSeconds(1.0);
    EXPECT_TRUE(prompt->IsVisible());
    EXPECT_THAT(loaded, IsEmpty());
    prompt->Hide();
    ASSERT_TRUE(StepUntil([this] { return !loaded.empty(); }));
    EXPECT_THAT(loaded, ElementsAre("HomeScreen"));
}

TEST_F(BootTest, FirstScreen_IntroHomeOrResumeQuestion) {
    struct Case {
        const char* name;
        int introViewed;
        const char* reply;  // handed to the managers while the splash shows
        std::vector<std::string> scenes;
        int resumeQuestions;
    };
    // Each configuration keeps the fixture's "no download prompt", so that the boot does not wait
    // for a tap.
    const std::vector<Case> cases = {
        // The fixture's player has the tutorial switched off; this one has it on.
        {"first run with the intro on",
         0,
         R"({"config_data":{"show_intro":1,"show_download_prompt":0},"user_data":{"flags":{"tutorial":0}}})",
         {"IntroScreen"},
         0},
        {"first run with the intro on, tutorial switched off",
         0,
         R"({"config_data":{"show_intro":1,"show_download_prompt":0},"user_data":{"flags":{"tutorial":1}}})",
         {"HomeScreen"},
         0},
        {"first run with the intro off",
         0,
         R"({"config_data":{"show_intro":0,"show_download_prompt":0}})",
         {"HomeScreen"},
         0},
        {"first run with the intro on, interrupted battle",
         0,
         R"({"config_data":{"show_intro":1,"show_download_prompt":0},"user_data":{"flags":{"tutorial":0}},)"
         R"("active_battle_data":{"battle_id":9}})",
         {"IntroScreen"},
         0},
        {"intro seen, no battle",
         1,
         R"({"config_data":{"show_intro":1,"show_download_prompt":0}})",
         {"HomeScreen"},
         0},
        {"intro seen, interrupted battle", 1, R"({"active_battle_data":{"battle_id":9}})", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loaded.clear();
        engine::PlayerPrefs::SetInt("intro_viewed", c.introViewed);
        Boot();
        int resumeQuestions = 0;
        Driver().ShowResumeBattlePopup = [&] { ++resumeQuestions; };
        AdvanceSeconds(1.5);
        ASSERT_TRUE(VyxCore::AbstractManagers::IsReady());
        Dispatch(c.reply);
        // The battle manager takes the interrupted battle from the start-up reply as it starts.
        if (std::string_view(c.reply).find("active_battle_data") != std::string_view::npos)
            Managers::Combat()->PrevBattleJSON = R"({"battle_id":9})";
        // The fixture's "init" restores the player's own preferences, "intro_viewed" among them.
        engine::PlayerPrefs::SetInt("intro_viewed", c.introViewed);
        // The home screen comes after the clouds' 0.6 s; the intro at once.
        AdvanceSeconds(2.5);
        EXPECT_EQ(loaded, c.scenes);
        EXPECT_EQ(resumeQuestions, c.resumeQuestions);
        // Next case: a fresh boot over a fresh registry.
        if (engine::GameObject* registry = Find("/Managers")) engine::DestroyImmediate(registry);
        if (engine::GameObject* boot = Find("/Startup")) engine::DestroyImmediate(boot);
        if (engine::GameObject* screen = Find("/MainScreen")) engine::DestroyImmediate(screen);
    }
}

TEST_F(BootTest, GameServices_SignInUnlessOneIsPendingAndOnlyOnGoogleBuilds) {
    struct Case {
        const char* name;
        const char* identifier;
        int stored;
        int activations;
        int signIns;
        int storedAfter;
    };
    for (const Case& c : {Case{"never tried", "com.quobbly.google", 0, 1, 1, 1},
                          Case{"pending sign-in", "com.quobbly.google", 1, 1, 0, 1},
                          Case{"signed in before", "com.quobbly.google", 2, 1, 1, 1},
                          Case{"other store", "com.quobbly.web", 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        auto services = std::make_unique<platform::RecordingGameServices>();
        gameServices = services.get();
        platform::GameServices::SetCurrent(std::move(services));
        engine::Application::State().identifier = c.identifier;
        engine::PlayerPrefs::SetInt("intro_viewed", 1);
        engine::PlayerPrefs::SetInt("GPGStartup", c.stored);
        Boot();
        AdvanceSeconds(2.6);
        EXPECT_EQ(gameServices->Activations(), c.activations);
        EXPECT_EQ(gameServices->AuthenticationRequests(), c.signIns);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GPGStartup", 0), c.storedAfter);
        if (c.signIns) {
            gameServices->CompleteAuthentication(true, {"g-5", "Five", true});
            EXPECT_EQ(engine::PlayerPrefs::GetInt("GPGStartup", 0), 2);
            EXPECT_TRUE(log.Contains("GPG Got Login Response: True - ID g-5"));
        }
        for (const char* path : {"/Managers", "/Startup", "/MainScreen"})
            if (engine::GameObject* object = Find(path)) engine::DestroyImmediate(object);
    }
}

TEST_F(BootTest, CombatManager_KeepsTheInterruptedBattleAndLooksEffectsUp) {
    engine::PlayerPrefs::SetInt("intro_viewed", 1);
    Boot();
    ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
    Dispatch(R"({"active_battle_data":{"battle_id":9},"battleground_effect_data":[{"id":4},)"
             R"({"id":7,"name":"first"},{"id":7,"name":"second"}]})");
    CombatManager* combat = Managers::Combat();
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->PrevBattleJSON, "") << "only the start-up reply brings an interrupted battle";
    ASSERT_NE(combat->GetBattlegroundEffect(7), nullptr);
    EXPECT_EQ(combat->GetBattlegroundEffect(7)->EffectID, 7);
    EXPECT_EQ(combat->GetBattlegroundEffect(5), nullptr);
    EXPECT_EQ(combat->CombatData, nullptr);
}

}  // namespace

namespace {

TEST_F(BootTest, TestSceneController_SwitchesTheCanvasAndGoesHomeOnBack) {
    engine::PlayerPrefs::SetInt("intro_viewed", 1);
    Boot();
    ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
    engine::GameObject& scene = engine::GameObject::Create("TestScene");
    auto& canvas = scene.AddComponent<engine::CanvasGroup>();
    canvas.SetInteractable(false);
    auto& controller = scene.AddComponent<TestSceneController>();
    controller.MainCanvas = &canvas;
    EXPECT_FALSE(controller.touchEnabled());
    Step();  // Start enables touch
    EXPECT_TRUE(controller.touchEnabled());
    EXPECT_TRUE(canvas.interactable());
    controller.SetTouchEnabled(false);
    EXPECT_FALSE(canvas.interactable());
    controller.SetTouchEnabled(true);
    EXPECT_TRUE(canvas.interactable());

    loaded.clear();
    engine::Input::State().PressBack();
    ASSERT_TRUE(StepUntil([this] { return !loaded.empty(); }, 120));
    EXPECT_THAT(loaded, ElementsAre("HomeScreen"));
}

}  // namespace
