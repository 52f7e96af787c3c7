/*
 * Drives the restart, lost-connection and quit scenes frame by frame and checks which scenes load,
 * when the managers go down and when a fresh set is up. RestartFixture puts its own boot scene in
 * place and tallies boots and loaded scenes; LostConnectionProbe builds on it with a local HTTP
 * server and hands its tests a lost-connection screen whose retry button is already showing. The
 * tests act through a call, a broadcast message or a button click and then step the engine until a
 * condition holds, because the work is spread over later frames. The tallies run from set-up
 * onwards, so an exact comparison depends on what was loaded or cleared before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "RecordingManagers.h"
#include "RegistryFixture.h"
#include "assets/PartitionsManager.h"
#include "core/AppInfo.h"
#include "core/LostConnectionScene.h"
#include "core/Restart.h"
#include "engine/Application.h"
#include "engine/AssetCodec.h"
#include "engine/HttpClient.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using namespace std::chrono_literals;

// Stays Started for a number of frames after being asked to shut down.
class SlowShutdownCardManager : public CardManager {
  public:
    explicit SlowShutdownCardManager(int frames) : frames_(frames) {}
    // Reports nothing yet: the status changes in a later Update, so whoever waits for this manager
    // has to keep stepping frames.
    void Shutdown() override { stopping_ = true; }
    void Update() override {
        // The short circuit leaves the count alone until Shutdown was called. With 10 frames, nine
        // updates bring it down to 1 and the tenth reaches 0 and sets the status.
        if (stopping_ && --frames_ <= 0) _status = TManagerStatus::Shutdown;
    }

  private:
    int frames_;
    bool stopping_ = false;
};

// The real restart, quit and lost-connection scenes; a stand-in boot scene that builds a fresh
// registry, as the boot scene does.
class RestartFixture : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        Restart::RegisterScenes();
        // Counts the boot before creating the registry, so boots tells how often the scene ran
        // even if the managers never become ready.
        engine::SceneManager::Register("BootLoader", [this](engine::Scene&) {
            ++boots;
            engine::GameObject::Create("Managers").AddComponent<Managers>();
        });
        engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene& scene, engine::LoadSceneMode) { scenes.push_back(scene.name()); });
    }
    void TearDown() override {
        AppInfo::SetServerUrlOverride("");
        RegistryFixture::TearDown();
    }

    int Count(const std::string& scene) const {
        return static_cast<int>(std::count(scenes.begin(), scenes.end(), scene));
    }
    // Tests the condition before each step, so one that already holds costs no frame. It is
    // evaluated again for the result, which lets the last permitted frame count but means the
    // predicate must be repeatable and free of side effects.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) engine_->Step();
        return done();
    }
    // Steps frames while the probe is on the wire, waiting on the socket between frames.
    bool StepUntilProbed(const std::function<bool()>& done) {
        // At most 3000 rounds of up to 10 ms each, so a probe that never ends gives up after about
        // 30 s of waiting.
        for (int i = 0; i < 3000 && !done(); ++i) {
            engine_->Step();
            // The second check skips the wait when the step just taken has finished the job.
            if (!done()) engine::HttpClient::Shared().WaitForActivity(10ms);
        }
        return done();
    }

    // Has to find inactive objects too: the tests read the RetryText label while it is still
    // hidden.
    static engine::GameObject* Screen(std::string_view path) {
        return engine::GameObject::FindByPath(path, true);
    }
    // A missing object or label yields a marker text, so a comparison fails with a readable
    // message instead of dereferencing null.
    static std::string Text(std::string_view path) {
        engine::GameObject* object = Screen(path);
        engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // False stands for a missing object as well as for one hidden by itself or through a parent.
    static bool Active(std::string_view path) {
        engine::GameObject* object = Screen(path);
        return object && object->activeInHierarchy();
    }

    // Returns as soon as the message label exists. The managers may still be shutting down then,
    // so the retry button can still be hidden.
    void LoseConnection() {
        Messenger::Broadcast<std::string>("CONNECTION_WWW_ERROR", "Couldn't connect to server");
        ASSERT_TRUE(StepUntil([] { return Screen("LostConnection/MessageText") != nullptr; }));
    }

    int boots = 0;
    // Scene names in the order in which their loads were reported.
    std::vector<std::string> scenes;
};

TEST_F(RestartFixture, Restart_TearsTheRegistryDownAndBootsAFreshOneOnce) {
    Managers& old = CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // The handle turns false once the object is destroyed, which a plain reference could not show
    // after the restart.
    const engine::Handle<Managers> oldRegistry(&old);
    // Created after the start-up, so the counts below cover the restart alone.
    engine::LogCapture log;
    PartitionsManager::Get().OnStartupFinished();

    // Returns before any scene has loaded; the remaining work needs frames to be stepped.
    Restart::RestartGame();
    // The sprite partitions hear of it first, before the restart screen has even loaded.
    EXPECT_FALSE(PartitionsManager::Get().serverInitialized());
    EXPECT_TRUE(scenes.empty());
    // A second request while the first runs (the clock's two paths) is ignored.
    Restart::RestartGame();
    EXPECT_TRUE(Restart::IsRestarting());
    ASSERT_TRUE(StepUntil([] { return !Restart::IsRestarting(); }));
    // The restart counts as finished while the new managers are still starting, so readiness needs
    // a wait of its own.
    EXPECT_FALSE(Managers::IsReady());

    ASSERT_TRUE(StepUntilReady());
    EXPECT_FALSE(oldRegistry);
    EXPECT_NE(Managers::Instance(), nullptr);
    // A second run would have added another RestartScreen and BootLoader, so the exact list also
    // proves that the repeated request loaded nothing.
    EXPECT_EQ(scenes, (std::vector<std::string>{"RestartScreen", "BootLoader"}));
    EXPECT_EQ(boots, 1);
    EXPECT_EQ(shutdownBroadcasts, 1);
    EXPECT_EQ(log.CountContaining("Restart already running"), 1u);
    EXPECT_EQ(log.CountContaining("Managers object not found"), 0u);
    // The restarter survives the loads and can restart again.
    Restart::RestartGame();
    ASSERT_TRUE(StepUntil([] { return !Restart::IsRestarting(); }));
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(boots, 2);
}

TEST_F(RestartFixture, Restart_WithoutRegistryLogsAndStillBoots) {
    engine::LogCapture log;
    Restart::RestartGame();
    ASSERT_TRUE(StepUntil([] { return !Restart::IsRestarting(); }));
    // No registry was created in this test, so the one that becomes ready here comes from the boot
    // scene.
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(log.CountContaining("Managers object not found"), 1u);
    EXPECT_EQ(boots, 1);
}

TEST_F(RestartFixture, Restart_DeactivatesSpritesLeftWithoutTheirCollection) {
    std::string error;
    auto collection = std::dynamic_pointer_cast<engine::SpriteCollection>(engine::DecodeAsset(
        engine::AssetType::SpriteCollection, "Art", R"({"sprites": [{"name": "a"}]})", error));
    auto make = [](const char* name) -> engine::SpriteView& {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Keeps the object through both scene loads of the restart; the references taken below are
        // read after them.
        engine::DontDestroyOnLoad(&object);
        return object.AddComponent<engine::SpriteView>();
    };
    engine::SpriteView& kept = make("Kept");
    ASSERT_TRUE(kept.SetSprite(collection, "a"));
    engine::SpriteView& orphan = make("Orphan");
    auto closed = std::dynamic_pointer_cast<engine::SpriteCollection>(engine::DecodeAsset(
        engine::AssetType::SpriteCollection, "Closed", R"({"sprites": [{"name": "b"}]})", error));
    ASSERT_TRUE(orphan.SetSprite(closed, "b"));
    // Comes after SetSprite, so the view holds a sprite that was validly assigned and whose
    // collection then went away. The shared pointer keeps the memory alive; only the engine's mark
    // says destroyed.
    closed->MarkDestroyed();
    engine::SpriteView& unassigned = make("Unassigned");

    Restart::RestartGame();
    ASSERT_TRUE(StepUntil([] { return !Restart::IsRestarting(); }));
    EXPECT_TRUE(kept.gameObject().activeSelf());
    EXPECT_FALSE(orphan.gameObject().activeSelf());
    EXPECT_FALSE(unassigned.gameObject().activeSelf());
}

TEST_F(RestartFixture, ClockJump_BeyondTheThresholdTellsThePlayerAndRestartsOnce) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // Feeds a parsed reply straight to the managers, so the server time is under the test's
    // control and no request is needed.
    const auto reply = [](const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(json);
        Managers::DispatchAPIResponse(*tree);
    };
    // The start-up's replies have set the clock already; this one agrees with it.
    const std::string now = std::to_string(std::max<std::int64_t>(Managers::GameTime()->seconds(), 1000));
    reply(R"({"config_data":{"time_hack_threshold":60},"time":)" + now + "}");

    // The estimate runs 60 s ahead of the server: exactly the tolerance, nothing happens.
    engine_->AdvanceWallClock(60s);
    reply(R"({"time":)" + now + "}");
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    EXPECT_FALSE(Managers::Popup()->popupIsOpen());
    EXPECT_FALSE(Restart::IsRestarting());

    // The reply repeats the same server time, so the gap is 61 s if the previous reply corrected
    // the estimate and 121 s if it did not. Both exceed the threshold of 60.
    engine_->AdvanceWallClock(61s);
    reply(R"({"time":)" + now + "}");
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    ASSERT_TRUE(Managers::Popup()->popupIsOpen());
    EXPECT_EQ(Text("/V2Container/MessagePopup/Frame/Scroll/Message"),
              "Device clock change detected. Restarting...");
    EXPECT_FALSE(Restart::IsRestarting());

    // The notice hides and the fallback fires at the same 4 s: one restart either way.
    ASSERT_TRUE(StepUntil([] { return Restart::IsRestarting(); }, 400));
    ASSERT_TRUE(StepUntil([] { return !Restart::IsRestarting(); }));
    ASSERT_TRUE(StepUntilReady());
    // Leaves the trigger that came second plenty of frames to act; only then do the counts of one
    // show that it started nothing.
    engine_->StepFrames(600);
    EXPECT_EQ(Count("RestartScreen"), 1);
    EXPECT_EQ(boots, 1);
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    // The new clock took the time of the new start-up's first reply without a check.
    EXPECT_NE(Managers::GameTime(), nullptr);
}

TEST_F(RestartFixture, LostConnection_TextsByReadinessWhenTheConnectionWentDown) {
    const struct {
        bool ready;
        const char* message;
        const char* retry;
        const char* button;
    } cases[] = {
        {true, "Oops... Server Connection Lost", "Reconnecting...", "Reconnect"},
        {false, "Oops... No Server Connection", "Connecting...", "Connect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ready);
        // Must be added before CreateRegistry so that this manager takes part in the start-up and
        // holds readiness back; the 60 frames below confirm that it does.
        if (!c.ready) RegistryObject().AddComponent<LateInitializationManager>(60.0);
        CreateRegistry();
        if (c.ready) {
            ASSERT_TRUE(StepUntilReady());
        } else {
            engine_->StepFrames(60);
            ASSERT_FALSE(Managers::IsReady());
        }
        LoseConnection();
        engine_->Step();
        EXPECT_EQ(Text("LostConnection/MessageText"), c.message);
        EXPECT_EQ(Text("LostConnection/RetryText"), c.retry);
        EXPECT_EQ(Text("LostConnection/RetryButton/Label"), c.button);
        EXPECT_FALSE(Active("LostConnection/RetryText"));
        // The old registry has to be gone before the next case creates its own.
        ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindWithTag("Managers") == nullptr; }));
        EXPECT_EQ(Managers::Instance(), nullptr);
        // Leave the screen so that the next case meets a fresh one.
        engine::SceneManager::LoadScene("RestartScreen");
        ASSERT_TRUE(StepUntil([] { return Screen("LostConnection") == nullptr; }));
    }
}

TEST_F(RestartFixture, LostConnection_RetryButtonHiddenUntilManagersShutDown) {
    RegistryObject().AddComponent<SlowShutdownCardManager>(10);
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // Switched off beforehand so that the check below proves the screen turns it on again, without
    // which the player could not press retry.
    engine::Input::SetUIInputEnabled(false);
    LoseConnection();
    EXPECT_TRUE(engine::Input::uiInputEnabled());
    for (int frame = 0; frame < 5; ++frame) {
        engine_->Step();
        EXPECT_FALSE(Active("LostConnection/RetryButton"));
    }
    EXPECT_EQ(shutdownBroadcasts, 0);
    ASSERT_TRUE(StepUntil([this] { return shutdownBroadcasts == 1; }));
    // No frame is stepped after the broadcast was seen, so the button must appear by the end of
    // that same frame.
    EXPECT_TRUE(Active("LostConnection/RetryButton"));
}

class LostConnectionProbe : public RestartFixture {
  protected:
    void SetUp() override {
        RestartFixture::SetUp();
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        // Needs the started server for its address, and precedes CreateRegistry so that the
        // start-up already runs with the override.
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        CreateRegistry();
        ASSERT_TRUE(StepUntilReady());
        LoseConnection();
        ASSERT_TRUE(StepUntil([] { return Active("LostConnection/RetryButton"); }));
        // Drops the loads made during set-up, so the tests compare only what a retry causes.
        scenes.clear();
    }
    void TearDown() override {
        server_.reset();
        RestartFixture::TearDown();
    }

    // Taps retry and steps until the probe has ended one way or the other.
    void Retry() {
        engine::Button* button = Screen("LostConnection/RetryButton")->GetComponent<engine::Button>();
        ASSERT_TRUE(button->Click());
        // Checked without stepping a frame: the click itself swaps the button for the text, which
        // prevents a second tap during the probe.
        EXPECT_FALSE(Active("LostConnection/RetryButton"));
        EXPECT_TRUE(Active("LostConnection/RetryText"));
        // A failed probe brings the button back and a successful one starts a restart, so either
        // ends the wait and the caller has to check which it was.
        ASSERT_TRUE(
            StepUntilProbed([] { return Active("LostConnection/RetryButton") || Restart::IsRestarting(); }));
    }

    std::unique_ptr<fixture::FixtureServer> server_;
};

TEST_F(LostConnectionProbe, Probe_FailureShowsTheButtonAgainAndRestartsNothing) {
    const struct {
        const char* name;
        fixture::FixtureReply reply;
    } cases[] = {
        {"HTTP error", fixture::FixtureReply::Status(503, "down")},
        {"empty body", fixture::FixtureReply::Empty()},
        {"dropped", fixture::FixtureReply::Drop()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_->SetReply("/", c.reply);
        // Each failure leaves the button active again, which is what lets the next round click it.
        Retry();
        EXPECT_TRUE(Active("LostConnection/RetryButton"));
        EXPECT_FALSE(Active("LostConnection/RetryText"));
        EXPECT_FALSE(Restart::IsRestarting());
    }
    // A refused connection: nothing listens on the port any more.
    server_->Stop();
    Retry();
    EXPECT_TRUE(Active("LostConnection/RetryButton"));
    // No network at all on the device.
    ASSERT_TRUE(server_->Start());
    // The address is read again because the server was started anew.
    AppInfo::SetServerUrlOverride(server_->BaseUrl());
    engine::Application::State().internetReachability = engine::NetworkReachability::NotReachable;
    Retry();
    EXPECT_TRUE(Active("LostConnection/RetryButton"));
    // Gives a wrongly requested scene load time to show up in the list.
    engine_->StepFrames(5);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(LostConnectionProbe, Probe_SuccessSaysConnectedAndRestartsTheGame) {
    server_->SetReply("/", fixture::FixtureReply::Text("ok"));
    Retry();
    // Read at once, while the restart has begun but has not yet replaced the screen.
    EXPECT_EQ(Text("LostConnection/RetryText"), "Connected!");
    ASSERT_TRUE(StepUntil([] { return !Restart::IsRestarting(); }));
    ASSERT_TRUE(StepUntilReady());
    EXPECT_EQ(scenes, (std::vector<std::string>{"RestartScreen", "BootLoader"}));
    EXPECT_EQ(boots, 1);
}

TEST_F(RestartFixture, QuitScreen_EndsTheApplicationOneFrameAfterItsScreenLoaded) {
    engine::SceneManager::LoadScene("QuitScreen");
    ASSERT_TRUE(StepUntil([this] { return Count("QuitScreen") == 1; }));
    // Shows that loading the scene does not quit by itself; the message below is what sets it off.
    engine_->StepFrames(3);
    EXPECT_FALSE(engine::Application::quitRequested());
    Messenger::Broadcast("SCREEN_LOADED");
    EXPECT_FALSE(engine::Application::quitRequested());
    engine_->Step();
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
