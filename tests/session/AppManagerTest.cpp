// The application manager: screen set-up, the common form fields, the load-time event and quitting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/ManagerTable.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "engine/HttpForm.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/ServerMessageHandler.h"
#include "platform/QorvaneAPI.h"
#include "services/AnalyticsManager.h"
#include "session/AppManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Tests build managers with Create, and these all register on the one server handler held here.
// CommonFields then asks that handler for a form and reads back what the managers contributed, so
// most tests need no network.
class AppManagerTest : public testsupport::EngineTest {
  protected:
    // This sits in the constructor because the derived fixtures override SetUp without calling a
    // base version. The large second argument is the wait before the SDK shows up, far beyond the
    // frames any test here steps.
    AppManagerTest() {
        // No publisher SDK unless a test gives one.
        platform::QorvaneAPI::SetCurrent(std::make_unique<platform::LocalQorvaneAPI>(), 1'000'000);
    }

    // Returns the manager after PreInit but before Startup, so that a test decides when the
    // display is adjusted and the listeners begin. The analytics manager lives on the same object
    // and goes away with it.
    AppManager& Create(const AppDisplay& display = {}) {
        engine::GameObject& object = engine::GameObject::Create("App");
        AppManager& app = object.AddComponent<AppManager>();
        // The display must be in place before the caller runs Startup, which reads it and writes
        // the adjusted values back.
        app.Display() = display;
        app.PreInit(server);
        // The analytics manager that logs the load time.
        AnalyticsManager& analytics = object.AddComponent<AnalyticsManager>();
        analytics.PreInit(server);
        Managers::SetAnalytics(&analytics, analytics.Watch());
        return app;
    }

    // The fields the manager adds to a request's form, in order.
    std::vector<engine::HttpForm::Field> CommonFields() {
        engine::HttpForm form = server->CreateForm(MessageArgs{}, false);
        std::vector<engine::HttpForm::Field> fields;
        // The flag turns on at client_version and stays on, so fields that come before it are left
        // out and everything after it is kept. A form of a, client_version, platform yields the
        // last two. Without client_version the result is empty, which is what a departed manager
        // should give.
        bool mine = false;
        for (const auto& field : form.Fields()) {
            if (field.first == "client_version") mine = true;
            if (mine) fields.push_back(field);
        }
        return fields;
    }

    // Steps until every request sent so far has been answered.
    void Drain() {
        // The step comes first because a request that has not been sent yet is not counted as
        // active, and the wait could then end at once.
        Step();
        ASSERT_TRUE(StepUntil([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
    }

    std::shared_ptr<ServerMessageHandler> server = std::make_shared<ServerMessageHandler>();
};

TEST_F(AppManagerTest, Startup_ClampsTheFrameRateToTheDisplayAndSwitchesVSyncOff) {
    struct Case {
        int refreshRate;
        int expected;
    };
    // The range is 60 to 240 with both ends included: 30 and 59 are raised to 60, 300 is lowered
    // to 240, and 120 passes through unchanged.
    for (const Case& c :
         {Case{30, 60}, Case{59, 60}, Case{60, 60}, Case{120, 120}, Case{240, 240}, Case{300, 240}}) {
        SCOPED_TRACE(c.refreshRate);
        AppDisplay display;
        display.refreshRate = c.refreshRate;
        AppManager& app = Create(display);
        app.Startup();
        EXPECT_EQ(engine::Application::targetFrameRate(), c.expected);
        EXPECT_EQ(app.Display().vSyncCount, 0);
        EXPECT_EQ(app.Status(), TManagerStatus::Started);
    }
}

TEST_F(AppManagerTest, Startup_CapsTheHeightAt1920KeepingTheAspect) {
    struct Case {
        int width, height;
        bool fullScreen;
        int expectedWidth, expectedHeight;
        bool expectedFullScreen;
    };
    // Only the height is limited. For 1440x2560 the width becomes 1440 * 1920 / 2560 = 1080; for
    // 1000x1921 it is 999.48, which ends up as 999. The landscape 1920x1080 stays as it is, since
    // its long side is the width.
    for (const Case& c :
         {Case{1440, 2560, false, 1080, 1920, true}, Case{1080, 1920, false, 1080, 1920, false},
          Case{1920, 1080, false, 1920, 1080, false}, Case{1000, 1921, false, 999, 1920, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        AppDisplay display;
        display.width = c.width;
        display.height = c.height;
        // Every case starts windowed, so a true afterwards means that Startup switched to full
        // screen, which it does only when it also changed the size.
        display.fullScreen = c.fullScreen;
        AppManager& app = Create(display);
        app.Startup();
        EXPECT_EQ(app.Display().width, c.expectedWidth);
        EXPECT_EQ(app.Display().height, c.expectedHeight);
        EXPECT_EQ(app.Display().fullScreen, c.expectedFullScreen);
    }
}

TEST_F(AppManagerTest, APIFields_DescribeTheDeviceOnEveryRequestInOrder) {
    engine::Application::SetVersion("4.12.3");
    AppDisplay display;
    display.width = 1440;
    display.height = 2560;
    display.refreshRate = 90;
    display.graphicsDeviceType = "Vulkan";
    display.graphicsDeviceVersion = "Vulkan 1.3";
    Create(display).Startup();

    // The resolution is the one left by Startup, 1080 x 1920, and not the 1440 x 2560 put in,
    // while the rate is the display's own 90. ElementsAre fixes count and order, so a stray
    // publisher field would fail here too.
    const auto expected = ElementsAre(
        Pair("client_version", std::to_string(AppInfo::CLIENT_VERSION())),
        Pair("client_version_full", "4.12.3"), Pair("platform", "Droid"),
        Pair("graphics_device_type", "Vulkan"), Pair("graphics_device_version", "Vulkan 1.3"),
        Pair("os_version", engine::Application::operatingSystem()), Pair("resolution", "1080 x 1920 @ 90Hz"));
    EXPECT_THAT(CommonFields(), expected);
    // Every request, not only the first.
    EXPECT_THAT(CommonFields(), expected);
}

TEST_F(AppManagerTest, APIFields_AddThePublisherAccountOnlyOnceTheSdkIsReady) {
    // The two conditions are separate: available says whether an SDK instance can be had at all,
    // ready whether that instance reports itself ready. Publisher fields need both.
    struct Case {
        const char* name;
        bool available, ready, guest;
        std::vector<std::string> expected;
    };
    // A guest has no identity to send, so the id, token and name are left out and only the vars
    // remain.
    const std::vector<Case> cases = {
        {"signed in",
         true,
         true,
         false,
         {"qorv_id=4242", "qorv_token=tok-1", "qorv_name=Ana", "qorv_vars={\"a\":1}"}},
        {"guest", true, true, true, {"qorv_vars={\"a\":1}"}},
        {"not ready", true, false, false, {}},
        {"not yet available", false, true, false, {}},
    };
    // One manager serves all the cases while the SDK is swapped beneath it. This works only
    // because the fields are worked out anew for each form and not kept from Startup.
    Create().Startup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
        sdk->SetUser(4242, "Ana");
        sdk->SetGameAuthToken("tok-1");
        sdk->SetGuest(c.guest);
        sdk->SetReady(c.ready);
        sdk->SetAutoPropertiesJSON(R"({"a":1})");
        // The SDK must be fully set up before this line, as the local pointer is empty after the
        // move. A wait of 0 makes the instance available at once.
        platform::QorvaneAPI::SetCurrent(std::move(sdk), c.available ? 0 : 1'000'000);
        std::vector<std::string> publisher;
        for (const auto& [name, value] : CommonFields()) {
            // Joining name and value lets a single comparison cover presence, order and content,
            // and leaves the general device fields out.
            if (name.starts_with("qorv_")) publisher.push_back(name + "=" + value);
        }
        EXPECT_EQ(publisher, c.expected);
    }
}

TEST_F(AppManagerTest, APIFields_StopWhenTheManagerIsGone) {
    AppManager& app = Create();
    app.Startup();
    // Without this check the empty result at the end would prove nothing.
    ASSERT_FALSE(CommonFields().empty());
    engine::Destroy(&app.gameObject());
    // Destroy takes effect when a frame is stepped. The server handler outlives the manager, so it
    // must no longer call into it when it builds the next form.
    Step();
    EXPECT_TRUE(CommonFields().empty());
}

TEST_F(AppManagerTest, Platform_PredicatesAndKey) {
    using P = engine::RuntimePlatform;
    struct Case {
        P platform;
        bool mobile, web, standalone;
    };
    // The three groups do not cover every platform: the Linux player and the Windows editor belong
    // to none. Code must not conclude standalone from being neither mobile nor web.
    for (const Case& c :
         {Case{P::Android, true, false, false}, Case{P::IPhonePlayer, true, false, false},
          Case{P::WebGLPlayer, false, true, false}, Case{P::OSXPlayer, false, false, true},
          Case{P::WindowsPlayer, false, false, true}, Case{P::LinuxPlayer, false, false, false},
          Case{P::WindowsEditor, false, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(AppManager::MobilePlatform(), c.mobile);
        EXPECT_EQ(AppManager::WebPlatform(), c.web);
        EXPECT_EQ(AppManager::StandalonePlatform(), c.standalone);
        // The key does not follow the running platform; it is the same in every row, including the
        // web and desktop ones.
        EXPECT_EQ(AppManager::getPlatformKey(), "Droid");
    }
    AppManager& app = Create();
    // The call overwrites the public field as well as returning the value, so a stale id does not
    // survive it.
    app.android_id = "stale";
    EXPECT_EQ(app.AndroidID(), "");
    EXPECT_EQ(app.android_id, "");
}

// DelayedQuit depends on the player manager for its configuration and on the screen manager for
// the quit screen, so this fixture brings up both, along with a registry that reports ready.
class AppManagerQuitTest : public AppManagerTest {
  protected:
    void SetUp() override {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        // The quit screen's scene load would take the managers with it otherwise.
        engine::DontDestroyOnLoad(&registry);
        // An empty registry, ready a few frames in: the navigator loads screens only then.
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        registry.AddComponent<Managers>();
        player = &registry.AddComponent<PlayerManager>();
        screens = &registry.AddComponent<ScreenManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetScreen(screens, screens->Watch());
        // The registered scene only raises a flag, which is how a test sees that the quit screen
        // was reached.
        engine::SceneManager::Register("QuitScreen", [this](engine::Scene&) { quitSceneLoaded = true; });
        StepUntil([] { return VyxCore::AbstractManagers::IsReady(); });
    }

    // The global table pointer refers to a member of this fixture, so it has to be cleared before
    // the fixture is destroyed. The base teardown comes first, while the table is still there.
    void TearDown() override {
        AppManagerTest::TearDown();
        VyxCore::AbstractManagers::SetManagerTable(nullptr);
    }

    // The setting goes in as a server reply would, through the player manager's own response
    // handling. For true the text is {"config_data":{"delayed_quit_optimization":1}}.
    void SetOptimization(bool on) {
        auto reply = VyxCore::Data::JSONObject::FromText(
            std::string(R"({"config_data":{"delayed_quit_optimization":)") + (on ? "1" : "0") + "}}");
        player->OnAPIResponse(*reply);
    }

    ManagerTable table_;
    PlayerManager* player = nullptr;
    ScreenManager* screens = nullptr;
    bool quitSceneLoaded = false;
};

TEST_F(AppManagerQuitTest, DelayedQuit_GoesThroughTheQuitScreenOnlyOnAndroidWithTheOptimization) {
    using P = engine::RuntimePlatform;
    struct Case {
        P platform;
        bool optimization;
        bool viaQuitScreen;
    };
    for (const Case& c : {Case{P::Android, true, true}, Case{P::Android, false, false},
                          Case{P::IPhonePlayer, true, false}, Case{P::LinuxPlayer, true, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.platform)) + (c.optimization ? " on" : " off"));
        // The quit request is application-wide state and the scene flag belongs to the fixture.
        // Both would carry over from the previous row if they were not reset.
        engine::Application::State().quitRequested = false;
        quitSceneLoaded = false;
        engine::Application::SetPlatform(c.platform);
        SetOptimization(c.optimization);
        Create().DelayedQuit();
        StepFrames(2);
        // Exactly one of the two happens: either the quit screen loads and no quit is requested
        // yet, or the quit is requested and no scene loads.
        EXPECT_EQ(engine::Application::quitRequested(), !c.viaQuitScreen);
        EXPECT_EQ(quitSceneLoaded, c.viaQuitScreen);
    }
}

TEST_F(AppManagerQuitTest, DelayedQuit_QuitsAtOnceBeforeAnyConfiguration) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Create().DelayedQuit();
    // With no configuration received the optimization counts as off, even on Android. No frame is
    // stepped, so the request must come from the call itself.
    EXPECT_TRUE(engine::Application::quitRequested());
}

// Here requests really travel over HTTP to a local fixture server, which records them for the
// checks.
class AppManagerServerTest : public AppManagerTest {
  protected:
    void SetUp() override {
        fixture_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(fixture_->Start()) << fixture_->StartError();
        AppInfo::SetServerUrlOverride(fixture_->BaseUrl());
    }

    void TearDown() override {
        // The server stops last, after the engine side has been torn down, so nothing still
        // running there loses its peer early.
        AppInfo::SetServerUrlOverride("");
        AppManagerTest::TearDown();
        fixture_->Stop();
    }

    std::unique_ptr<fixture::FixtureServer> fixture_;
};

TEST_F(AppManagerServerTest, ManagersBecameReady_SendsTheLoadTimeToTheEventLog) {
    // An account has to be stored first, because without one the event is not sent, as the last
    // test shows.
    AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
    AppManager& app = Create();
    app.Startup();
    engine().SetFixedDeltaTime(0.25);
    StepFrames(6);  // 1.5 s of game time since launch
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    Drain();
    const auto events = fixture_->RequestsFor("recordEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].FormValue("category"), "app_event");
    EXPECT_EQ(events[0].FormValue("init"), "1");
    // Six frames of 0.25 s make 1.5 s, sent in milliseconds. The frames stepped by Drain come
    // after the broadcast and do not count.
    EXPECT_EQ(events[0].FormValue("time_to_load"), "1500");
    EXPECT_EQ(events[0].FormValue("startup"), "1");
    // The event carries the common fields like any request.
    EXPECT_EQ(events[0].FormValue("platform"), "Droid");

    // Shut down, the manager no longer listens.
    app.Shutdown();
    // Cleared after the shutdown, so that the zero below speaks only of the second broadcast.
    fixture_->ClearRequests();
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    Drain();
    EXPECT_EQ(fixture_->RequestCount(), 0u);
}

TEST_F(AppManagerServerTest, ManagersBecameReady_SendsNothingWithoutAnAccount) {
    Create().Startup();
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    Drain();
    // The total is checked and not just recordEvent, so no other request may slip out either.
    EXPECT_EQ(fixture_->RequestCount(), 0u);
}

}  // namespace
