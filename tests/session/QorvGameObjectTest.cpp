// The publisher SDK's bridge component against the local SDK, before the registry exists: the
// settings it starts the SDK with, the login from READY, the account events, every event handed
// back, bad event names and the single instance.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "platform/QorvaneAPI.h"
#include "session/QorvGameObject.h"
#include "support/EngineTest.h"

namespace {

using platform::LocalQorvaneAPI;
using ::testing::Contains;

// Replaces the SDK by a local one that records calls and raises events on request. Results are
// checked straight after an event, without stepping frames.
class QorvGameObjectTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto local = std::make_unique<LocalQorvaneAPI>();
        // Ownership moves to the API on the next line, so this raw pointer is kept for the tests.
        // It is valid until another SDK is set.
        sdk = local.get();
        platform::QorvaneAPI::SetCurrent(std::move(local), 0);
    }
    void TearDown() override {
        // The engine and its components go first, while the SDK they talk to still exists; then
        // the default SDK state is restored for other tests.
        testsupport::EngineTest::TearDown();
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
    }
    // Adding the component is enough to start the SDK; the tests look at the recorded calls right
    // after this returns.
    QorvGameObject& Bridge(const char* name = "QorvGameObject") {
        return engine::GameObject::Create(name).AddComponent<QorvGameObject>();
    }
    // Matches the whole recorded text, arguments included, so a call with other arguments does not
    // count.
    bool Called(const std::string& call) const {
        return std::find(sdk->Calls().begin(), sdk->Calls().end(), call) != sdk->Calls().end();
    }

    LocalQorvaneAPI* sdk = nullptr;
};

TEST_F(QorvGameObjectTest, StartsTheSdkWithItsSettingsAndLogsNoToken) {
    QorvGameObject& bridge = Bridge();
    EXPECT_EQ(QorvGameObject::Instance(), &bridge);
    const platform::QorvaneSettings& settings = sdk->SettingsAtInitialize();
    EXPECT_TRUE(settings.webEnabled);
    EXPECT_TRUE(settings.guildChatEnabled);
    EXPECT_EQ(settings.panelTransition, "slideFromLeft");
    EXPECT_FALSE(settings.desktopSupport);
    EXPECT_EQ(settings.apiDomain, QorvGameObject::GetAPIDomain());
    // Follows the debug flag, so the check holds whichever way the tests are built.
    EXPECT_EQ(settings.environment, settings.debug ? "sandbox" : "production");
    EXPECT_EQ(settings.eventTokens.size(), 3u);
    EXPECT_EQ(sdk->GameId(), QorvGameObject::GetGameId());
    EXPECT_TRUE(Called("SetEventListener(QorvGameObject,HandleQorvaneEvent)"));
    EXPECT_TRUE(Called("OnResume"));
    EXPECT_TRUE(Called("Analytics.Start"));
    EXPECT_TRUE(Called("ButtonSetNativeRendering(false)"));
    // The token is a credential, so not one log line may contain it.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(LocalQorvaneAPI::kDefaultToken), std::string::npos);
}

// Either a guest or a token is enough for a login. With neither, READY still arrives and is handed
// back, but no login is marked.
TEST_F(QorvGameObjectTest, ReadyBeforeTheRegistryMarksTheLoginWithAGuestOrAToken) {
    struct Case {
        const char* name;
        bool guest;
        bool token;
        bool logged;
    } cases[] = {
        {"a token", false, true, true},
        {"a guest", true, false, true},
        {"neither", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own SDK, configured before the bridge exists, because READY is
        // handled while the bridge is being created.
        auto local = std::make_unique<LocalQorvaneAPI>();
        local->SetGuest(c.guest);
        // The local SDK starts with a token, so the rows without one have to remove it.
        if (!c.token) local->SetGameAuthToken(std::nullopt);
        sdk = local.get();
        platform::QorvaneAPI::SetCurrent(std::move(local), 0);
        QorvGameObject& bridge = Bridge();
        EXPECT_EQ(QorvGameObject::HasLogged(), c.logged) << "the resume's READY";
        EXPECT_THAT(sdk->ReceivedMessages(), Contains("QORV_API_EVENT_READY"));
        // There can be one instance at a time, so this one is destroyed immediately to make way
        // for the next row's bridge.
        engine::DestroyImmediate(&bridge.gameObject());
        EXPECT_FALSE(QorvGameObject::HasLogged()) << "no instance, no login";
    }
}

TEST_F(QorvGameObjectTest, AccountEventsAndEveryEventHandedBack) {
    // Without a token and with no guest set, the READY at creation leaves the bridge logged out,
    // and the later token can be seen to cause the login.
    sdk->SetGameAuthToken(std::nullopt);
    QorvGameObject& bridge = Bridge();
    ASSERT_FALSE(QorvGameObject::HasLogged());
    int guildUpdates = 0, activity = 0;
    engine::Lifetime listening;
    Messenger::AddListener<>("MY_GUILD_UPDATED", listening.Watch(), [&] { ++guildUpdates; });
    Messenger::AddListener<>("NEW_GUILD_ACTIVITY", listening.Watch(), [&] { ++activity; });

    // Set before the user, because SetUser raises the event in which the bridge reads both; the
    // crash report key would otherwise lack its guest mark.
    sdk->SetGuest(true);
    sdk->SetUser(123, "Guest123");
    EXPECT_EQ(engine::CrashReports::CustomKey("qorv_id"), "123 (Guest)");
    EXPECT_EQ(bridge.account().userId, 123);
    EXPECT_TRUE(bridge.account().guest);
    EXPECT_EQ(guildUpdates, 1) << "on Android the guild is told, no desktop message";

    sdk->RaiseEvent("OPENING_QORVANE");
    EXPECT_TRUE(bridge.account().panelOpen);
    sdk->RaiseEvent("CLOSED_QORVANE");
    EXPECT_FALSE(bridge.account().panelOpen);
    sdk->RaiseEvent("USER_INVENTORY");
    EXPECT_TRUE(bridge.account().inventoryReceived);
    sdk->RaiseEvent("NOTIFICATION_COUNT_UPDATED");
    EXPECT_EQ(activity, 1);

    // Changing the token raises the event by itself. As the first token before the registry is
    // ready, it counts as the login and not as a change of account, so authChanged stays false.
    sdk->SetGameAuthToken(std::string("fresh-token-value"));
    EXPECT_TRUE(QorvGameObject::HasLogged()) << "the first token before the registry is ready";
    EXPECT_FALSE(bridge.authChanged());
    EXPECT_EQ(bridge.account().gameAuthToken, "fresh-token-value");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("fresh-token-value"), std::string::npos);

    // RaiseEvent takes the short name, while the bridge receives and returns the name with its
    // prefix. Account changes made through the setters are handed back in the same way.
    const std::vector<std::string>& received = sdk->ReceivedMessages();
    for (const char* event : {"QORV_API_EVENT_USER_CHANGED", "QORV_API_EVENT_OPENING_QORVANE",
                              "QORV_API_EVENT_CLOSED_QORVANE", "QORV_API_EVENT_USER_INVENTORY",
                              "QORV_API_EVENT_NOTIFICATION_COUNT_UPDATED", "QORV_API_EVENT_GAME_AUTH_TOKEN_CHANGED"})
        EXPECT_THAT(received, Contains(event));
    // The listeners hold references to local counters, so they are ended before those go out of
    // scope.
    listening.End();
}

TEST_F(QorvGameObjectTest, AnUnavailableServiceMarksTheLoginAndUnknownEventsChangeNothing) {
    sdk->SetGameAuthToken(std::nullopt);
    QorvGameObject& bridge = Bridge();
    // A copy, not a reference, so that later changes to the account would show in the comparison.
    const QorvGameObject::Account before = bridge.account();
    // Covers an unknown event with the right prefix, the prefix alone, and names without the
    // prefix. The handler is called directly, since the names are passed exactly as written.
    for (const char* name : {"QORV_API_EVENT_SOMETHING_NEW", "QORV_API_EVENT_", "NOT_AN_SDK_EVENT", ""}) {
        SCOPED_TRACE(name);
        bridge.HandleQorvaneEvent(name);
        EXPECT_FALSE(QorvGameObject::HasLogged());
        EXPECT_EQ(bridge.account().userId, before.userId);
        EXPECT_THAT(sdk->ReceivedMessages(), Contains(name)) << "handed back all the same";
    }
    EXPECT_TRUE(log.Contains("Qorvane event not handled"));
    sdk->RaiseEvent("SERVICE_UNAVAILABLE");
    // An unreachable service counts as a finished login even with neither guest nor token.
    EXPECT_TRUE(QorvGameObject::HasLogged());
    EXPECT_TRUE(log.Contains("Qorvane Service Unavailable"));
}

// The first bridge wins: the second one removes its whole object, not just its component, and
// leaves Instance unchanged.
TEST_F(QorvGameObjectTest, ASecondCopyDestroysItsObjectAndPauseReachesTheSdk) {
    QorvGameObject& first = Bridge();
    // The handle is taken while the copy's object still exists; it turns false once the object is
    // destroyed, which the next frame completes.
    engine::Handle<engine::GameObject> second(&Bridge("Second").gameObject());
    StepFrames(1);
    EXPECT_FALSE(second) << "the copy's object is gone";
    EXPECT_EQ(QorvGameObject::Instance(), &first);
    first.OnApplicationPause(true);
    EXPECT_TRUE(sdk->Paused());
    first.OnApplicationPause(false);
    EXPECT_FALSE(sdk->Paused());
    EXPECT_TRUE(log.Contains("OnApplicationPause: True"));
}

TEST_F(QorvGameObjectTest, ThePublisherNamespaceClasses) {
    // Starts from a value other than the expected one, so the change can be credited to
    // Initialize.
    platform::QorvaneAPI::Settings().targetPlatform = platform::QorvaneTargetPlatform::Unknown;
    Qorvane::InitializeTargetPlatform::Initialize();
    EXPECT_EQ(platform::QorvaneAPI::Settings().targetPlatform, platform::QorvaneTargetPlatform::Mobile);
    EXPECT_TRUE(log.Contains("Qorvane target platform is mobile"));
    // Constructing the adapter is what writes the start-up line, so no further call is needed
    // before the log is checked.
    const Qorvane::EpicGamesAdapter adapter;
    EXPECT_TRUE(log.Contains("Qorvane: EpicGamesAdapter startup, initialized=True"));
    EXPECT_EQ(adapter.Platform(), "EpicStore");
    EXPECT_TRUE(adapter.Initialized());
    EXPECT_TRUE(adapter.UserID().empty());
}

}  // namespace
