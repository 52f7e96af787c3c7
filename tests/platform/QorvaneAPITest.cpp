// The publisher SDK stand-in: when the instance appears, what it answers, and what it records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/QorvaneAPI.h"

namespace {

using platform::LocalQorvaneAPI;
using platform::QorvaneAPI;
using ::testing::ElementsAre;

// QorvaneAPI keeps its current instance and its settings in static state, so what a test changes
// there would outlast it unless it is put back.
class QorvaneAPITest : public ::testing::Test {
  protected:
    // Passing null replaces the test's instance with a fresh local one, so flags such as guest or
    // missing services do not reach the next test.
    void TearDown() override { QorvaneAPI::SetCurrent(nullptr, QorvaneAPI::kDefaultFrames); }

    // Ownership goes to QorvaneAPI, and the returned reference lets a test drive the instance
    // while Current() still answers null. With 0 the instance is available at once.
    LocalQorvaneAPI& Install(int afterFrames) {
        auto api = std::make_unique<LocalQorvaneAPI>();
        LocalQorvaneAPI& raw = *api;
        QorvaneAPI::SetCurrent(std::move(api), afterFrames);
        return raw;
    }

    engine::Engine engine_;
};

TEST_F(QorvaneAPITest, Current_AppearsAfterTheSetNumberOfFrames) {
    for (int frames : {0, 1, 5}) {
        SCOPED_TRACE(frames);
        LocalQorvaneAPI& api = Install(frames);
        for (int i = 0; i < frames; ++i) {
            // With 5 frames, Current() must be null before each of the five steps and give the
            // instance after the fifth. With 0 the loop does not run.
            EXPECT_EQ(QorvaneAPI::Current(), nullptr) << "frame " << i;
            engine_.Step();
        }
        EXPECT_EQ(QorvaneAPI::Current(), &api);
        // One more step shows that the instance stays once it has appeared.
        engine_.Step();
        EXPECT_EQ(QorvaneAPI::Current(), &api);
    }
}

TEST_F(QorvaneAPITest, Initialize_MakesTheInstanceAvailableAtOnceAndReturnsIt) {
    // The 100 frames are never stepped, so only Initialize can make the instance available here.
    LocalQorvaneAPI& api = Install(100);
    EXPECT_EQ(QorvaneAPI::Current(), nullptr);
    EXPECT_EQ(QorvaneAPI::Initialize("4021", "secret-key"), &api);
    EXPECT_EQ(QorvaneAPI::Current(), &api);
    EXPECT_EQ(api.GameId(), "4021");
    // A second initialisation is the same instance, not a new start.
    EXPECT_EQ(QorvaneAPI::Initialize("4021", "secret-key"), &api);
    EXPECT_THAT(api.Calls(), ElementsAre("Initialize(4021)"));
}

TEST_F(QorvaneAPITest, SetCurrent_NullGivesAFreshSignedInLocalInstance) {
    // The guest flag is set on an instance that is then replaced. If null kept the old instance,
    // IsGuest() would still be true below.
    Install(0).SetGuest(true);
    QorvaneAPI::SetCurrent(nullptr, 0);
    auto* api = dynamic_cast<LocalQorvaneAPI*>(QorvaneAPI::Current());
    ASSERT_NE(api, nullptr);
    ASSERT_NE(api->Services(), nullptr);
    EXPECT_TRUE(api->IsReady());
    EXPECT_FALSE(api->Services()->IsGuest());
    EXPECT_EQ(api->Services()->GetGameAuthToken(), LocalQorvaneAPI::kDefaultToken);
    EXPECT_FALSE(api->Analytics()->GetAutoPropertiesJSON().empty());
}

TEST_F(QorvaneAPITest, Setters_RaiseTheirEventsOnlyOnChange) {
    LocalQorvaneAPI& api = Install(0);
    std::vector<std::string> events;
    api.SetEventListener("QorvaneBridge", "OnQorvaneEvent",
                         [&](const std::string& e) { events.push_back(e); });
    // The instance starts out ready. Going to false raises nothing, going back to true raises the
    // ready event, and the second true changes nothing.
    api.SetReady(false);
    api.SetReady(true);
    api.SetReady(true);
    // Clearing the default token is a change and raises one event. Clearing it again is not.
    api.SetGameAuthToken(std::nullopt);
    api.SetGameAuthToken(std::nullopt);
    api.SetUser(77, "Ana");
    // The user id decides whether the user changed: 77 stays 77, so no second event comes, yet the
    // new name is stored.
    api.SetUser(77, "Ana B");
    EXPECT_THAT(events, ElementsAre("QORV_API_EVENT_READY", "QORV_API_EVENT_GAME_AUTH_TOKEN_CHANGED",
                                    "QORV_API_EVENT_USER_CHANGED"));
    EXPECT_EQ(api.GetGameAuthToken(), std::nullopt);
    EXPECT_EQ(api.GetUsername(), "Ana B");
}

TEST_F(QorvaneAPITest, Recorder_KeepsCallsAndAnalyticsInOrderWithoutTheApiKey) {
    LocalQorvaneAPI& api = Install(0);
    QorvaneAPI::Initialize("7", "do-not-keep");
    api.OnPause();
    api.OnResume();
    api.Mobile()->OpenQorvaneWindow("support");
    api.Statistics()->Submit("wins", 3);
    api.Analytics()->Start();
    api.Analytics()->SetCommonProperties({{"level", "4"}});
    api.Analytics()->AddEvent("battle_end", {{"won", "1"}, {"turns", "9"}});
    api.Analytics()->StartPurchase("gems_1", 1, {{"store", "main"}});
    api.Analytics()->FinishPurchaseWithProductId("FAIL", "gems_1", std::nullopt, {});
    api.MessageReceived("QORV_API_EVENT_READY");

    // The exact list also shows what is left out: common properties, analytics events and received
    // messages go to their own lists. Fields are written as {key=value}, an absent optional as
    // null and an empty set as {}.
    EXPECT_THAT(api.Calls(),
                ElementsAre("Initialize(7)", "OnPause", "OnResume", "OpenQorvaneWindow(support)",
                            "Submit(wins,3)", "Analytics.Start", "StartPurchase(gems_1,1,{store=main})",
                            "FinishPurchaseWithProductId(FAIL,gems_1,null,{})"));
    ASSERT_EQ(api.Events().size(), 1u);
    EXPECT_EQ(api.Events()[0].name, "battle_end");
    EXPECT_EQ(api.Events()[0].parameters, (platform::QorvaneFields{{"won", "1"}, {"turns", "9"}}));
    EXPECT_EQ(api.CommonProperties(), (platform::QorvaneFields{{"level", "4"}}));
    EXPECT_THAT(api.ReceivedMessages(), ElementsAre("QORV_API_EVENT_READY"));
    // OnResume undoes the earlier OnPause.
    EXPECT_FALSE(api.Paused());
    for (const std::string& call : api.Calls()) EXPECT_EQ(call.find("do-not-keep"), std::string::npos);
}

TEST_F(QorvaneAPITest, Initialize_KeepsTheSettingsAsTheyStoodThen) {
    LocalQorvaneAPI& api = Install(100);
    platform::QorvaneSettings& settings = QorvaneAPI::Settings();
    // This must be a copy. A reference would follow the changes below, and there would be nothing
    // to restore.
    const platform::QorvaneSettings saved = settings;
    settings.debug = true;
    settings.desktopSupport = true;
    settings.desktopAdapterName = "DesktopAdapter";
    settings.bundleIdSuffix = ".dev";
    settings.deferAnalytics = true;
    settings.targetPlatform = platform::QorvaneTargetPlatform::Standalone;
    settings.eventTokens = {{"sale", "s1s1s1"}, {"install", "i2i2i2"}, {"session", "e3e3e3"}};
    QorvaneAPI::Initialize("7", "key");
    // Restoring here, before the checks, does two jobs: it proves that Initialize took a copy, and
    // it resets the shared settings for later tests.
    settings = saved;  // later changes do not reach the started SDK
    const platform::QorvaneSettings& kept = api.SettingsAtInitialize();
    EXPECT_TRUE(kept.debug);
    EXPECT_TRUE(kept.desktopSupport);
    EXPECT_EQ(kept.desktopAdapterName, "DesktopAdapter");
    EXPECT_EQ(kept.bundleIdSuffix, ".dev");
    EXPECT_TRUE(kept.deferAnalytics);
    EXPECT_EQ(kept.targetPlatform, platform::QorvaneTargetPlatform::Standalone);
    EXPECT_EQ(kept.eventTokens.at("session"), "e3e3e3");
    // Pins the number of the enumerator, so inserting a value ahead of it breaks this test.
    EXPECT_EQ(static_cast<int>(platform::QorvaneTargetPlatform::Unknown), 3);
}

TEST_F(QorvaneAPITest, GuildChat_KeepsTheCharacterTokenOutOfTheRecord) {
    LocalQorvaneAPI& api = Install(0);
    EXPECT_FALSE(api.Services()->HasUnreadGuildMessages());
    api.SetUnreadGuildMessages(true);
    EXPECT_TRUE(api.Services()->HasUnreadGuildMessages());
    api.Services()->SetCharacterToken("char-secret-9");
    EXPECT_TRUE(api.HasCharacterToken("char-secret-9"));
    // The call is recorded by name alone. The token can only be confirmed by passing it to
    // HasCharacterToken, which answers yes or no.
    EXPECT_THAT(api.Calls(), ElementsAre("SetCharacterToken"));
}

TEST_F(QorvaneAPITest, MissingParts_ReadAsNull) {
    LocalQorvaneAPI& api = Install(0);
    api.SetServicesPresent(false);
    api.SetAnalyticsPresent(false);
    EXPECT_EQ(api.Services(), nullptr);
    EXPECT_EQ(api.Analytics(), nullptr);
    // Removing two parts leaves the others in place, so callers have to check each part for null
    // separately.
    EXPECT_NE(api.Mobile(), nullptr);
}

}  // namespace
