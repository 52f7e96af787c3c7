// The analytics manager: common fields kept across runs, events and sales to the publisher SDK,
// attribution events once per installation, the server's event log on loopback, price tiers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/ServerMessageHandler.h"
#include "platform/QorvaneAPI.h"
#include "services/AnalyticsManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Fields = platform::QorvaneFields;

// Installs a LocalQorvaneAPI as the current publisher SDK and keeps a raw pointer to it, so a test
// can drive an AnalyticsManager and then read the events, calls and common properties that reached
// the SDK. Server replies enter through Respond without any network. What must outlast one manager
// goes through PlayerPrefs, so a second Create() plays the part of a restart. The event log tests
// derive from this fixture and add a loopback server and frame stepping.
class AnalyticsManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
        // The pointer has to be taken before the move, because std::move hands the instance to
        // SetCurrent and leaves sdk empty.
        sdk_ = sdk.get();
        platform::QorvaneAPI::SetCurrent(std::move(sdk), 0);
    }
    // The current SDK is shared by the whole process, so it is taken out here and the default
    // frame count is put back in place of the 0 that SetUp passed.
    void TearDown() override {
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
        testsupport::EngineTest::TearDown();
    }

    // Nothing here destroys an earlier manager, so two of them can exist in one test while they
    // share the same PlayerPrefs and SDK.
    AnalyticsManager& Create() {
        return engine::GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
    }
    static void Respond(AnalyticsManager& analytics, const std::string& json) {
        auto response = VyxCore::Data::JSONObject::FromText(json);
        analytics.OnAPIResponse(*response);
    }
    // sdk_ is not updated here. A test that wants to read the SDK afterwards must install a new
    // instance and point sdk_ at it, as the once-per-installation test does.
    void RemoveSdk() { platform::QorvaneAPI::SetCurrent(nullptr, 1000000); }

    platform::LocalQorvaneAPI* sdk_ = nullptr;
};

TEST_F(AnalyticsManagerTest, CommonFields_MergeAcrossRepliesAndSurviveARestart) {
    AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
    AnalyticsManager& first = Create();
    Respond(first, R"({"common_fields":{"a":"x","player_id":"server","n":3}})");
    // A later reply merges into the earlier one: n goes from 3 to 4, b is added, and a stays
    // although this reply does not mention it.
    Respond(first, R"({"common_fields":{"b":true,"n":4}})");
    Respond(first, R"({"result":true})");  // without the key nothing changes

    AnalyticsManager& next = Create();  // a new run reads what the last one stored
    EXPECT_EQ(next.commonFields(),
              AnalyticsManager::Fields::parse(R"({"a":"x","player_id":"server","n":4,"b":true})"));

    // The SDK's common properties: the stored fields under the three fixed entries.
    engine::PlayerPrefs::SetInt("user_age", 17);
    const std::string version = std::to_string(AppInfo::CLIENT_VERSION());
    Respond(next, R"({"common_fields":{"c":1.5}})");
    // ElementsAre also checks the order. n keeps its first position after being overwritten,
    // player_id keeps its place but takes the account's 100001 instead of "server", and the two
    // names that were not stored come last. The SDK receives text, so 17 arrives as "17" and 1.5
    // as "1.5".
    EXPECT_THAT(sdk_->CommonProperties(),
                ElementsAre(Pair("a", "x"), Pair("player_id", "100001"), Pair("n", "4"), Pair("b", "true"),
                            Pair("c", "1.5"), Pair("player_age", "17"), Pair("client_version", version)));
}

TEST_F(AnalyticsManagerTest, CommonProperties_TheThreeFixedEntriesOverrideSameNamedFields) {
    AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
    engine::PlayerPrefs::SetInt("user_age", 17);
    AnalyticsManager& analytics = Create();
    // The reply uses all three fixed names with conflicting values, plus x, which has no fixed
    // counterpart and must pass through unchanged.
    Respond(analytics, R"({"common_fields":{"player_id":"server","player_age":99,"client_version":"old","x":1}})");
    const AnalyticsManager::Fields properties = analytics.CommonProperties();
    struct Case {
        const char* key;
        AnalyticsManager::Fields value;
    };
    // Unlike the text the SDK gets, these values keep their JSON types: player_age is compared
    // with the number 17, not with "17".
    for (const Case& c : {Case{"player_id", "100001"}, Case{"player_age", 17},
                          Case{"client_version", AppInfo::CLIENT_VERSION()}, Case{"x", 1}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(properties.at(c.key), c.value);
    }
    // The stored fields keep what the server sent.
    EXPECT_EQ(analytics.commonFields().at("player_id"), "server");
}

TEST_F(AnalyticsManagerTest, CommonFields_ThatAreNoObjectAreLoggedAndChangeNothing) {
    AnalyticsManager& analytics = Create();
    // An explicit null counts as a value of the wrong kind, not as a missing key: it is logged
    // like the array, the text and the number.
    for (const char* fields : {"[1,2]", "\"text\"", "7", "null"}) {
        SCOPED_TRACE(fields);
        log.Clear();
        Respond(analytics, std::string(R"({"common_fields":)") + fields + "}");
        EXPECT_EQ(analytics.commonFields(), AnalyticsManager::Fields::object());
        EXPECT_EQ(log.CountContaining("common fields"), 1u);
    }
    // The default "none" tells a preference that was never written from one holding an empty
    // object, which would read back as "{}".
    EXPECT_EQ(engine::PlayerPrefs::GetString(AnalyticsManager::kCommonFieldsPref, "none"), "none");
}

// Whatever the members hold, the stored fields are the serializer's reading of the reply's text.
TEST_F(AnalyticsManagerTest, CommonFields_StoreWhatTheTextReadsAs) {
    // The rows cover escapes and number kinds, nested key order, a repeated key, loose spacing,
    // numbers at or past the 64-bit limits, a number too large for a double, and an empty object.
    // For the repeated key the last value wins, so k becomes "two".
    const char* texts[] = {
        R"({"s":"a\"b\u00e9\n","i":-7,"u":18446744073709551615,"f":1.5,"e":2e3,"t":true,"z":null})",
        R"({"z":{"b":1,"a":[2,{"y":0,"x":1}]},"a":0})",
        R"({"k":1,"k":"two","j":3})",
        R"({ "a" : 1 , "b":[ ] })",
        R"({"n":-0.0,"m":0.1,"x":12345678901234567890123,"w":-9223372036854775808})",
        R"({"big":1e400})",
        R"({})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Without this wipe the new manager would start from the fields stored in the previous
        // round, and the merged result would no longer equal this row's text alone.
        engine::PlayerPrefs::DeleteAll();
        log.Clear();
        AnalyticsManager& analytics = Create();
        Respond(analytics, std::string(R"({"common_fields":)") + text + "}");
        // With exceptions turned off, a text that cannot be read gives a discarded value instead
        // of a throw. 1e400 overflows a double, so that row takes the branch below and expects
        // empty fields with one log line.
        const auto expected = AnalyticsManager::Fields::parse(text, nullptr, false);
        if (expected.is_discarded()) {
            EXPECT_EQ(analytics.commonFields(), AnalyticsManager::Fields::object());
            EXPECT_EQ(log.CountContaining("common fields could not be read"), 1u);
            continue;
        }
        EXPECT_EQ(log.CountContaining("common fields"), 0u);
        // Comparing the dumps checks key order and number form too; a plain == on JSON numbers
        // would accept 1 for 1.0.
        EXPECT_EQ(analytics.commonFields().dump(), expected.dump());
        // For the {} row the preference must hold "{}" and not the default "", so an empty object
        // is written as well.
        EXPECT_EQ(engine::PlayerPrefs::GetString(AnalyticsManager::kCommonFieldsPref, ""), expected.dump());
    }
}

TEST_F(AnalyticsManagerTest, CommonFields_AStoredTextThatIsNoObjectStartsEmpty) {
    for (const char* stored : {"[1,2]", "not json", "\"text\""}) {
        SCOPED_TRACE(stored);
        log.Clear();
        // The bad text has to be in place before Create(). Two of the rows are valid JSON but not
        // objects and one is not JSON at all; all three end as an empty object with one log line.
        engine::PlayerPrefs::SetString(AnalyticsManager::kCommonFieldsPref, stored);
        EXPECT_EQ(Create().commonFields(), AnalyticsManager::Fields::object());
        EXPECT_EQ(log.CountContaining("stored common fields"), 1u);
    }
}

TEST_F(AnalyticsManagerTest, PlayerAge_ReadsTheCommonFieldAsAnInteger) {
    struct Case {
        const char* fields;
        int age;
    };
    // A missing field gives 0, text made of digits is converted, so "34" gives 34, and text that
    // is no number falls back to 0.
    for (const Case& c : {Case{R"({})", 0}, Case{R"({"player_age":21})", 21},
                          Case{R"({"player_age":"34"})", 34}, Case{R"({"player_age":"old"})", 0}}) {
        SCOPED_TRACE(c.fields);
        engine::PlayerPrefs::DeleteAll();
        AnalyticsManager& analytics = Create();
        Respond(analytics, std::string(R"({"common_fields":)") + c.fields + "}");
        EXPECT_EQ(analytics.PlayerAge(), c.age);
    }
}

TEST_F(AnalyticsManagerTest, PlayerAge_BeyondAnInt_IsALoggedReadFailureGivingZero) {
    // The values fail in different forms: 1e30 is a double, 12345678901234567890 fits only an
    // unsigned 64-bit integer, and the quoted 99999999999 is text above the int limit of
    // 2147483647. Converting an out-of-range double to int is undefined in C++, so the range has
    // to be checked before the cast.
    for (const char* age :
         {"1e30", "-1e30", "12345678901234567890", "-12345678901234567890", R"("99999999999")", R"("old")"}) {
        SCOPED_TRACE(age);
        engine::PlayerPrefs::DeleteAll();
        AnalyticsManager& analytics = Create();
        Respond(analytics, std::string(R"({"common_fields":{"player_age":)") + age + "}}");
        // Cleared after the reply, so the count below covers only what PlayerAge() itself logs.
        log.Clear();
        EXPECT_EQ(analytics.PlayerAge(), 0);
        EXPECT_EQ(log.CountContaining("is not a valid int"), 1u);
    }
}

TEST_F(AnalyticsManagerTest, SendEvent_ReachesTheSdkOnlyOnAMobilePlatformWithAnInstance) {
    AnalyticsManager& analytics = Create();
    // No platform is set before the first two events, so they rely on the one EngineTest leaves in
    // place being mobile.
    analytics.QAPI_SendEvent("battle_end",
                             AnalyticsArgs{{"won", true}, {"turns", 9}, {"deck", std::string("x")}});
    // This overload sends a single parameter with the second argument as its name, so the SDK sees
    // 4.99 mapped to USD.
    analytics.QAPI_SendEvent("Sale", "4.99", std::string("USD"));
    ASSERT_EQ(sdk_->Events().size(), 2u);
    EXPECT_EQ(sdk_->Events()[0].name, "battle_end");
    EXPECT_THAT(sdk_->Events()[0].parameters,
                ElementsAre(Pair("won", "true"), Pair("turns", "9"), Pair("deck", "x")));
    EXPECT_THAT(sdk_->Events()[1].parameters, ElementsAre(Pair("4.99", "USD")));
    EXPECT_TRUE(log.Contains("Sent event battle_end with 3 params"));

    // The SDK is still installed here, so the platform alone keeps the event back; the count stays
    // at 2 and the log line says "Faux".
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    analytics.SendBasicEvent("nav_actions", {});
    EXPECT_EQ(sdk_->Events().size(), 2u);
    EXPECT_TRUE(log.Contains("Faux Sent event nav_actions with 0 params"));

    // Android is set again before the SDK is removed, which leaves the missing instance as the
    // only reason for the failure.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    RemoveSdk();
    analytics.SendBasicEvent("ad_start", {{"is_optional", true}});
    EXPECT_TRUE(log.Contains(R"(Qorvane API is not initialized. Could not send event "ad_start")"));
    // The list counts attempts, not deliveries: two sent, one faux and one without an SDK make
    // four.
    EXPECT_EQ(analytics.SentBasicEvents().size(), 4u);
}

TEST_F(AnalyticsManagerTest, SendEvent_FieldsKeepTheirOrderAndANullItsPlace) {
    AnalyticsManager& analytics = Create();
    // A null field is passed on as the text "null" instead of being left out, so the SDK still
    // gets four parameters in the order given.
    analytics.SendBasicEvent("nav_actions", {{"origin", "home_screen"},
                                             {"sub_nav_element_name", nullptr},
                                             {"result", "navigate"},
                                             {"count", 2.5}});
    ASSERT_EQ(sdk_->Events().size(), 1u);
    EXPECT_THAT(sdk_->Events()[0].parameters,
                ElementsAre(Pair("origin", "home_screen"), Pair("sub_nav_element_name", "null"),
                            Pair("result", "navigate"), Pair("count", "2.5")));
}

TEST_F(AnalyticsManagerTest, StartSale_TellsTheSdkOneUnitAndTheQuantityInTheFields) {
    Create().StartSale("gems_5", 3);
    // The SDK's own quantity argument is 1 although 3 were bought; the real quantity travels only
    // in the fields.
    EXPECT_THAT(sdk_->Calls(), ::testing::Contains(std::string("StartPurchase(gems_5,1,{quantity=3})")));
    RemoveSdk();
    Create().StartSale("gems_5", 3);
    EXPECT_TRUE(log.Contains("Qorvane API is not initialized. Could not start sale."));
}

TEST_F(AnalyticsManagerTest, AdjustEvent_FiresOncePerInstallationEvenAcrossRestarts) {
    RemoveSdk();
    // The marker may be set only once the event has gone out. If it were set here, the event would
    // be lost for this installation.
    Create().SendAdjustEvent("adjust.ab12cd");  // no instance: dropped, marker unset
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdjustToken.adjust.ab12cd", 0), 0);

    auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
    sdk_ = sdk.get();
    platform::QorvaneAPI::SetCurrent(std::move(sdk), 0);
    Create().SendAdjustEvent("adjust.ab12cd");
    // A second manager finds the marker that the first one left in PlayerPrefs and sends nothing.
    // The marker belongs to one token, so zz99yy still fires, and three calls give two events.
    Create().SendAdjustEvent("adjust.ab12cd");
    Create().SendAdjustEvent("adjust.zz99yy");
    ASSERT_EQ(sdk_->Events().size(), 2u);
    EXPECT_EQ(sdk_->Events()[0].name, "adjust.ab12cd");
    EXPECT_THAT(sdk_->Events()[0].parameters, IsEmpty());
    EXPECT_EQ(sdk_->Events()[1].name, "adjust.zz99yy");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AdjustToken.adjust.ab12cd", 0), 1);
}

TEST_F(AnalyticsManagerTest, AttributionEvents_RegisteredOnlyWhileStarted) {
    EXPECT_EQ(IAttributionEvents::Current(), nullptr);
    AnalyticsManager& analytics = Create();
    analytics.Startup();
    ASSERT_EQ(IAttributionEvents::Current(), &analytics);
    IAttributionEvents::Current()->SendPublisherEvent("adjust.qq11ww");
    IAttributionEvents::Current()->SendPublisherEvent("adjust.qq11ww");  // not guarded: sent each time
    EXPECT_EQ(sdk_->Events().size(), 2u);

    analytics.Shutdown();
    EXPECT_EQ(IAttributionEvents::Current(), nullptr);
    // Startup must work again after Shutdown, so that the destruction below starts from a
    // registered manager.
    analytics.Startup();
    // Destroyed without a Shutdown: the manager has to unregister itself, or Current() would keep
    // pointing at a dead object.
    engine::DestroyImmediate(&analytics.gameObject());
    EXPECT_EQ(IAttributionEvents::Current(), nullptr);
}

TEST_F(AnalyticsManagerTest, TrackFirstClick_MarksOnlyAPlayerWhoKeptTheTutorials) {
    AnalyticsManager& analytics = Create();
    analytics.TrackFirstClick("home");  // no player manager: nothing to write through
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_click", 0), 0);

    PlayerManager& player = engine::GameObject::Create("Managers").AddComponent<PlayerManager>();
    Managers::SetPlayer(&player, player.Watch());
    struct Case {
        const char* name;
        int stored;  // -1: none
        int tutorialSetting;
        int expected;
    };
    // With setting 1 nothing is written, so no marker stays 0 and an existing 1 stays 1. With
    // setting 0 the marker becomes 1, even over a stored 2.
    for (const Case& c : {Case{"first click", -1, 0, 1}, Case{"tutorials skipped", -1, 1, 0},
                          Case{"already marked", 1, 1, 1}, Case{"other marker", 2, 0, 1}}) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("tutorial_click", c.stored);
        player.SetTutorialSetting(c.tutorialSetting);
        analytics.TrackFirstClick("home");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_click", 0), c.expected);
    }
}

TEST(AnalyticsPrice, SaleAmountForSKU_ReadsTheTierFromTheLastPartOfTheId) {
    struct Case {
        const char* productId;
        double amount;
    };
    // Only the part after the last dot counts, and it must start with t and two digits; what
    // follows is ignored, so t05_offer and t51x are read. Tier 05 gives 4.99 and t50 gives 49.99,
    // one cent under the tier number, while t51 already jumps to 54.99. Tiers 00 and 88, a single
    // digit, "tier05" and an empty last part give 0.
    for (const Case& c : {Case{"com.game.t05_offer", 4.99}, Case{"t01", 0.99}, Case{"pack.t50", 49.99},
                          Case{"pack.t51", 54.99}, Case{"t51x", 54.99}, Case{"pack.t60", 99.99}, Case{"pack.t61", 109.99},
                          Case{"pack.t77", 249.99}, Case{"pack.t82", 499.99}, Case{"pack.t87", 999.99},
                          Case{"pack.tier05", 0}, Case{"pack.t00", 0}, Case{"pack.t88", 0},
                          Case{"pack.t5", 0}, Case{"t1", 0}, Case{"t05.", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.productId);
        EXPECT_NEAR(AnalyticsManager::saleAmountForSKU(c.productId), c.amount, 1e-9);
    }
}

class AnalyticsServerTest : public AnalyticsManagerTest {
  protected:
    void SetUp() override {
        AnalyticsManagerTest::SetUp();
        fixture_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        // A failed ASSERT ends SetUp, and googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(fixture_->Start()) << fixture_->StartError();
        AppInfo::SetServerUrlOverride(fixture_->BaseUrl());
        fixture_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true})"));
    }
    void TearDown() override {
        AppInfo::SetServerUrlOverride("");
        // The base teardown runs before Stop(), so the server is still up while the engine is
        // being taken down.
        AnalyticsManagerTest::TearDown();
        fixture_->Stop();
    }
    // Steps frames with the network served between them.
    void Drain() {
        // A fixed number of rounds, because a test that expects no request has nothing to wait
        // for. Sixty waits of 2 ms come to about 120 ms.
        for (int i = 0; i < 60; ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(2));
        }
    }

    // Steps frames until the server has seen `count` events.
    bool RunUntilEvents(std::size_t count) {
        // The limit of 3000 rounds with 10 ms waits, about 30 seconds, turns a lost event into a
        // failed test instead of a hang.
        for (int i = 0; i < 3000 && fixture_->RequestsFor("recordEvent").size() < count; ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        // The loop can also end at its limit, so the count is checked once more for the result.
        return fixture_->RequestsFor("recordEvent").size() >= count;
    }

    std::unique_ptr<fixture::FixtureServer> fixture_;
};

TEST_F(AnalyticsServerTest, CortexEvent_GoesToTheServerOnlyWithATransportAndAnAccount) {
    AnalyticsManager& analytics = Create();
    analytics.logCortexEvent("tutorial", "0", "5");  // neither transport nor account
    analytics.PreInit(std::make_shared<ServerMessageHandler>());
    // Events refused for want of a transport or an account are dropped, not queued: they carry
    // item 5, and the first event that arrives later carries item 10.
    analytics.logCortexEvent("tutorial", "0", "5");  // no account yet
    Drain();
    EXPECT_THAT(fixture_->RequestsFor("recordEvent"), IsEmpty());

    AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
    analytics.logCortexEvent("tutorial", "0", "10");
    ASSERT_TRUE(RunUntilEvents(1));  // one at a time: two requests in flight may arrive in either order
    analytics.logCortexEvent("app_event", MessageArgs{{"init", "1"}, {"startup", "1"}});
    ASSERT_TRUE(RunUntilEvents(2));
    // Another drain after both events have arrived gives a duplicate or a late leftover time to
    // show up before the exact count.
    Drain();
    const auto events = fixture_->RequestsFor("recordEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].FormValue("category"), "tutorial");
    EXPECT_EQ(events[0].FormValue("sub_category"), "0");
    EXPECT_EQ(events[0].FormValue("item_id"), "10");
    EXPECT_EQ(events[1].FormValue("category"), "app_event");
    EXPECT_EQ(events[1].FormValue("init"), "1");
    EXPECT_EQ(events[1].FormValue("startup"), "1");
    // In this overload the entries become form fields of their own, and item_id is absent rather
    // than empty.
    EXPECT_EQ(events[1].FormValue("item_id"), std::nullopt);
}

TEST_F(AnalyticsServerTest, CortexEvent_AFailedEventBroadcastsNothing) {
    AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
    // Replaces the successful reply that SetUp registered for the same request.
    fixture_->SetReply("recordEvent", fixture::FixtureReply::Status(500));
    int failures = 0;
    // Declared after failures and so destroyed before it, which matters because the callbacks hold
    // a reference to that counter.
    engine::Lifetime listener;
    for (const char* event : {"CONNECTION_WWW_ERROR", "CONNECTION_BAD_RESPONSE"})
        Messenger::AddListener<std::string>(event, listener.Watch(), [&](std::string) { ++failures; });
    AnalyticsManager& analytics = Create();
    analytics.PreInit(std::make_shared<ServerMessageHandler>());
    analytics.logCortexEvent("tutorial", "0", "1");
    Drain();
    // One request proves that the failure really happened, so the zero below is not just the
    // result of an event that was never sent. It also shows no retry during the drain.
    EXPECT_EQ(fixture_->RequestsFor("recordEvent").size(), 1u);
    EXPECT_EQ(failures, 0);
}

}  // namespace
