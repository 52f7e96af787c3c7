// The account, player and reporting messages: their tables, the account routine's wait for the
// publisher SDK, and samples sent to the fixture server.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/ErrorReporting.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "net/TransportFixture.h"
#include "responses/AccountMessages.h"
#include "responses/AccountResponses.h"
#include "responses/DrovakMobileService.h"
#include "platform/QorvaneAPI.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// One table row: the call as text for failure output, a function that builds the message, and the
// name and fields expected of it.
struct Case {
    const char* call;
    // Returns plain strings so that calls with different response types fit in one vector, and
    // runs only when the loop reaches the row.
    std::function<std::pair<std::string, Fields>()> build;
    const char* message;
    Fields fields;
};

// Drops the response type T, which this table does not check, and keeps the message name and its
// fields in the order they were added.
template <class T>
std::pair<std::string, Fields> Erase(const ServerCall<T>& call) {
    return {call.message, call.args.Entries()};
}

// Fills the first two members of a Case from one expression, so the traced text cannot drift from
// the code that runs. The lambda captures nothing, so the expression may not use local variables;
// a row that needs one has to be written out by hand.
#define CALL(expr) #expr, [] { return Erase(expr); }

TEST(AccountMessagesTest, Tables_HoldExactlyTheMessagesFields) {
    // Captured by value in the one row that is not made with CALL, as that row needs a local
    // variable.
    MessageArgs table{{"item_id", "42"}, {"amount", "3"}};
    // Fields are compared as a vector, so order counts as well as content. The two LogEvent forms
    // differ there: with separate arguments category comes first, while with a table it follows
    // the table's own entries. Flags become "1" or "0", and 16777217 would show as 16777216 had it
    // passed through a float. The player prefs keep the order given, zeta before a, and the quote
    // inside a key is escaped.
    const std::vector<Case> cases = {
        {CALL(AccountMessages::GetVersionNumber()), "getVersionNumber", {}},
        {CALL(AccountMessages::GetUserData()), "getUserData", {}},
        {CALL(AccountMessages::GetUserProfile(100002)), "getUserProfile", {{"target_user_id", "100002"}}},
        {CALL(AccountMessages::SetUserFlag("music", true)),
         "setUserFlag",
         {{"flag", "music"}, {"value", "1"}}},
        {CALL(AccountMessages::SetUserFlag("sound", false)),
         "setUserFlag",
         {{"flag", "sound"}, {"value", "0"}}},
        {CALL(AccountMessages::SetUserFlag("speed", 16777217)),  // beyond what a float holds exactly
         "setUserFlag",
         {{"flag", "speed"}, {"value", "16777217"}}},
        {CALL(AccountMessages::SetUserFlag("dev_event_time_offset", 1.5f)),
         "setUserFlag",
         {{"flag", "dev_event_time_offset"}, {"value", "1.5"}}},
        {CALL(AccountMessages::SetPlayerPrefs({})), "setPlayerPrefs", {{"player_prefs_data", ""}}},
        {CALL(AccountMessages::SetPlayerPrefs({{"zeta", 1}, {"a\"b", -2}})),
         "setPlayerPrefs",
         {{"player_prefs_data", R"({"zeta":1,"a\"b":-2})"}}},
        {CALL(AccountMessages::SetUserName("Ana & Bo")), "setUserName", {{"name", "Ana & Bo"}}},
        {CALL(AccountMessages::SetUserAge(17)), "setAge", {{"age", "17"}}},
        {CALL(AccountMessages::SetTutorialPackSelected(3)), "selectStarterPack", {{"pack_id", "3"}}},
        {CALL(AccountMessages::SkipTutorial()), "skipTutorial", {}},
        {CALL(AccountMessages::GetBoostLevel()), "getBoostLevel", {}},
        {CALL(AccountMessages::LogEvent("tutorial", "0", "5")),
         "recordEvent",
         {{"category", "tutorial"}, {"sub_category", "0"}, {"item_id", "5"}}},
        {"LogEvent(name, table)",
         [table] { return Erase(AccountMessages::LogEvent("shop", table)); },
         "recordEvent",
         {{"item_id", "42"}, {"amount", "3"}, {"category", "shop"}}},
        {CALL(AccountMessages::RecordPerformanceData(R"([{"fps":60}])")),
         "recordPerformanceData",
         {{"performance_data", R"([{"fps":60}])"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const auto [message, fields] = c.build();
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(fields, c.fields);
    }
}

#undef CALL

// SetFirebaseToken is given only the token, so zone and offset have to come from the engine
// object, which must therefore exist while the call is built.
TEST(AccountMessagesTest, SetFirebaseToken_CarriesTheDeviceTimeZone) {
    struct OffsetCase {
        int minutes;
        const char* text;
    };
    engine::Engine engine;
    engine.SetTimeZoneId("Europe/Lisbon");
    // The offset is signed hours and minutes, two digits each: -330 is 5 * 60 + 30 with a minus,
    // thus "-05:30", and 765 is 12 * 60 + 45, thus "+12:45". Zero takes the plus sign.
    for (const OffsetCase& c : {OffsetCase{60, "+01:00"}, OffsetCase{0, "+00:00"}, OffsetCase{-330, "-05:30"},
                                OffsetCase{765, "+12:45"}}) {
        SCOPED_TRACE(c.text);
        engine.SetUtcOffset(std::chrono::minutes(c.minutes));
        const auto call = AccountMessages::SetFirebaseToken("push-token");
        EXPECT_EQ(call.message, "setFirebaseToken");
        EXPECT_EQ(call.args.Entries(), (Fields{{"firebase_token", "push-token"},
                                               {"local_timezone", "Europe/Lisbon"},
                                               {"local_timezone_offset", c.text}}));
    }
}

TEST(AccountMessagesTest, GetUserAccountBase_DescribesTheDevice) {
    // The expected values are asked from the same Application calls, so the test holds on whatever
    // machine runs it.
    const auto call = AccountMessages::GetUserAccountBase();
    EXPECT_EQ(call.message, "getUserAccount");
    EXPECT_EQ(call.args.Entries(), (Fields{{"device_type", engine::Application::deviceModel()},
                                           {"os_version", engine::Application::operatingSystem()}}));
}

// The outcomes exclude each other: a signed-in user adds qorv_vars, a guest adds nothing, and a
// missing SDK part adds qorv_error in place of the properties.
TEST(AccountMessagesTest, AddQorvaneFields_SignedInGuestAndFailures) {
    struct SdkCase {
        const char* name;
        bool guest, services, analytics;
        Fields expected;
    };
    const std::string props = R"({"install_id":"i-1"})";
    const std::vector<SdkCase> cases = {
        {"signed in", false, true, true, {{"qorv_vars", props}}},
        {"guest", true, true, true, {}},
        {"no services",
         false,
         false,
         true,
         {{"qorv_error", "QorvSDK failure (no services) Services = null, Analytics = QorvaneAnalytics"}}},
        {"no analytics",
         false,
         true,
         false,
         {{"qorv_error", "QorvSDK failure (no analytics) Services = QorvaneServices, Analytics = null"}}},
    };
    // Captures over all rows without being cleared. That works because the two failure texts
    // differ, so the line of one row cannot satisfy the check of the other.
    engine::LogCapture log;
    for (const SdkCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LocalQorvaneAPI api;
        api.SetGuest(c.guest);
        api.SetServicesPresent(c.services);
        api.SetAnalyticsPresent(c.analytics);
        api.SetAutoPropertiesJSON(props);
        // Fresh for each row, since AddQorvaneFields appends to the table it is given.
        MessageArgs args;
        AccountMessages::AddQorvaneFields(args, api);
        EXPECT_EQ(args.Entries(), c.expected);
        // A failure is asserted with the same text; the others assert nothing.
        if (!c.expected.empty() && c.expected[0].first == "qorv_error") {
            EXPECT_TRUE(log.Contains(c.expected[0].second));
        }
    }
    VyxCore::ErrorReporting::PopErrors();
}

}  // namespace

namespace transporttest {
namespace {

// Adds the clean-up of state reached through static calls, which would otherwise outlive the test
// that set it.
class AccountMessagesSendTest : public TransportTest {
  protected:
    void TearDown() override {
        AccountPrefs::SetCredentials("", "");
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
        TransportTest::TearDown();
    }
};

TEST_F(AccountMessagesSendTest, GetUserAccount_WaitsForTheSdkToBeReadyThenSendsItsProperties) {
    StartRegistry();
    auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
    // Taken before the pointer is moved away below; the test needs it later to switch the SDK to
    // ready.
    platform::LocalQorvaneAPI& api = *sdk;
    api.SetReady(false);
    api.SetAutoPropertiesJSON(R"({"install_id":"i-9"})");
    platform::QorvaneAPI::SetCurrent(std::move(sdk), 0);

    int replies = 0;
    std::string newUser;
    // Started by hand instead of through Run, because the test has to act while the routine is
    // still waiting.
    engine::RoutineHandle handle = registryObject_->GetComponent<VyxCore::AbstractManagers>()->StartCoroutine(
        DrovakMobileService::GetUserAccount(Transport(), [&](GetUserAccountResponse& r) {
            ++replies;
            newUser = r.NewUser;
        }));
    // Five frames with an SDK that is present but not ready must send nothing; only then does the
    // test make it ready and let the routine finish.
    StepFrames(5);
    EXPECT_TRUE(server_->RequestsFor("getUserAccount").empty());
    api.SetReady(true);
    RunUntil([&] { return !handle.IsRunning(); });

    EXPECT_EQ(replies, 1);
    EXPECT_EQ(newUser, "100001");
    auto sent = server_->RequestsFor("getUserAccount");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("qorv_vars"), R"({"install_id":"i-9"})");
    EXPECT_EQ(sent[0].FormValue("device_type"), engine::Application::deviceModel());
    // Waiting for a slow SDK is not a failure, so no error field may go along with the properties.
    EXPECT_TRUE(sent[0].FormValues("qorv_error").empty());
}

TEST_F(AccountMessagesSendTest, GetUserAccount_WebBuildOfItsOwnSendsWithoutTheSdk) {
    StartRegistry();
    // No SDK is installed here at all, so on the web platform the request has to go out without
    // waiting for one, and without qorv_vars.
    platform::QorvaneAPI::SetCurrent(nullptr, 1000000);
    engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
    Run(DrovakMobileService::GetUserAccount(Transport(), [](GetUserAccountResponse&) {}));
    auto sent = server_->RequestsFor("getUserAccount");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].FormValues("qorv_vars").empty());
}

TEST_F(AccountMessagesSendTest, Samples_ServerAcceptsTheSignaturesAndFields) {
    AccountPrefs::SetCredentials("4711", "secret-pw");
    StartRegistry();
    // The replies must be in place before the first Run, as each Run below already needs its
    // answer.
    for (const char* message : {"recordAdBoost", "setUserFlag", "setPlayerPrefs"})
        server_->SetReply(message, Reply::Text(R"({"result":true})"));
    int answered = 0;
    Run(DrovakMobileService::RecordAdBoost(Transport(), [&](RecordAdBoostResponse&) { ++answered; }));
    Run(DrovakMobileService::SetUserFlag(Transport(), "music", true,
                                         [&](SetUserFlagResponse&) { ++answered; }));
    Run(DrovakMobileService::SetPlayerPrefs(Transport(), {},
                                            [&](SetUserPlayerPrefsResponse&) { ++answered; }));

    // The server answers only correctly signed requests, adsig included.
    EXPECT_EQ(answered, 3);
    auto ads = server_->RequestsFor("recordAdBoost");
    ASSERT_EQ(ads.size(), 1u);
    // Exactly one value: a second client_time would leave it unclear which time the ad signature
    // covers.
    EXPECT_EQ(ads[0].FormValues("client_time").size(), 1u);
    EXPECT_FALSE(ads[0].FormValue("adsig").value_or("").empty());
    EXPECT_EQ(server_->RequestsFor("setUserFlag")[0].FormValue("value"), "1");
    EXPECT_EQ(server_->RequestsFor("setPlayerPrefs")[0].FormValue("player_prefs_data"), "");
}

TEST_F(AccountMessagesSendTest, LogEvent_LostEventBroadcastsNoFailure) {
    AccountPrefs::SetCredentials("4711", "secret-pw");
    StartRegistry();
    server_->SetReply("recordEvent", Reply::Status(500));
    server_->SetReply("recordPerformanceData", Reply::Status(500));
    // LogEvent hands back the handle of a routine that is already started, so the test waits on
    // the handle instead of passing a routine to Run.
    engine::RoutineHandle event = DrovakMobileService::LogEvent(Transport(), "tutorial", "0", "1");
    RunUntil([&] { return !event.IsRunning(); });
    // Has to be checked before the performance report is sent, because broadcasts keeps what it
    // gathers and that report is expected to add to it.
    EXPECT_TRUE(broadcasts.empty());
    ASSERT_EQ(server_->RequestsFor("recordEvent").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("recordEvent")[0].FormValue("sub_category"), "0");

    // Performance reports do ask for failure broadcasts.
    engine::RoutineHandle perf = DrovakMobileService::RecordPerformanceData(Transport(), "[]");
    RunUntil([&] { return !perf.IsRunning(); });
    EXPECT_FALSE(broadcasts.empty());
}

}  // namespace
}  // namespace transporttest
