// The transport against the fixture server over loopback: the request it builds, how each outcome
// is handled, and the node-type echo.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/AccountPrefs.h"
#include "engine/PlayerPrefs.h"
#include "fixture/Signatures.h"
#include "net/GameServiceResponse.h"
#include "net/TransportFixture.h"
#include "platform/RecordingGameServices.h"

namespace transporttest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using VyxCore::ErrorReporting;

TEST(TransportHashTest, GenerateHash_IsLowerCaseMd5Hex) {
    EXPECT_EQ(ServerMessageHandler::GenerateHash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ServerMessageHandler::GenerateHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // UTF-8 bytes as they stand.
    EXPECT_EQ(ServerMessageHandler::GenerateHash("\xC3\xA9"), fixture::Md5Hex("\xC3\xA9"));
}

TEST(TransportHashTest, UnityVersion_CutsBeforeTheLastReleaseLetter) {
    struct Case {
        const char* version;
        const char* expected;
    };
    for (const Case& c : {Case{"2.3.1f1", "Unity2_3_1"}, Case{"5.0.0b12", "Unity5_0_0"},
                          Case{"1.2.3", "Unity1_2_3"}, Case{"1.0fb2", "Unity1_0f"}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(ServerMessageHandler::UnityVersion(c.version), c.expected);
    }
}

TEST_F(TransportTest, Request_CarriesUrlFieldsInOrderAndSignaturesTheServerAccepts) {
    AccountPrefs::SetCredentials("4711", "secret-pw");
    auto services = std::make_unique<platform::RecordingGameServices>();
    services->SetLocalUser({"g-77", "Player 77", true});
    platform::GameServices::SetCurrent(std::move(services));
    StartRegistry();
    ErrorReporting::ReportError(1, 57, "bundle");
    server_->SetReply("getUserData", Reply::Text(R"({"result":true,"value":"ok"})"));

    MessageArgs args;
    args.Set("os_version", "14");
    args.Set("common_a", "mine");
    std::vector<std::string> values;
    Run(Transport().SendMessage<TestResponse>("getUserData", args,
                                              [&](TestResponse& r) { values.push_back(r.value); }));

    ASSERT_EQ(server_->RequestCount(), 1u);
    const fixture::RecordedRequest request = LastRequest();
    EXPECT_EQ(request.target.substr(0, request.target.find('?')), "/api.php");
    EXPECT_EQ(request.QueryValue("message"), "getUserData");
    EXPECT_EQ(request.QueryValue("user_id"), "4711");
    EXPECT_THAT(request.FormNames(), ElementsAre("password", "dev_password", "gc_id", "gc_name", "unity",
                                                 "client_errors", "common_a", "common_b", "os_version",
                                                 "common_a", "client_time", "msgsig", "clisig"));
    EXPECT_EQ(request.FormValue("password"), "secret-pw");
    EXPECT_EQ(request.FormValue("dev_password"), AppInfo::DevPassword());
    EXPECT_EQ(request.FormValue("gc_id"), "g-77");
    EXPECT_EQ(request.FormValue("gc_name"), "Player 77");
    EXPECT_THAT(request.FormValues("common_a"), ElementsAre("1", "mine"));
    EXPECT_EQ(request.FormValue("client_errors"), R"([{"code":1,"intData":57,"stringData":"bundle"}])");
    EXPECT_EQ(request.FormValue("client_time"), "0");
    EXPECT_EQ(request.FormValue("msgsig"),
              fixture::MessageSignature("4711", "0", "getUserData", AppInfo::MessageSalt()));
    // The server checked both signatures before answering.
    EXPECT_THAT(values, ElementsAre("ok"));
    EXPECT_FALSE(ErrorReporting::HasErrors());
}

TEST_F(TransportTest, ClientTime_IsTheClockOrAPresetValueAndNoUserLeavesTheIdEmpty) {
    StartRegistry();
    server_->ScriptReplies("ping", {Reply::Text(R"({"time":1700000000})"), Reply::Text(R"({"result":true})"),
                                    Reply::Text(R"({"result":true})")});
    Run(Transport().Send("ping", {}, {}, true));
    Run(Transport().Send("ping", {}, {}, true));
    MessageArgs preset;
    preset.Set("client_time", std::int64_t{42});
    Run(Transport().Send("ping", preset, {}, true));

    const auto requests = server_->RequestsFor("ping");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].FormValue("client_time"), "0");
    EXPECT_EQ(requests[1].FormValue("client_time"), "1700000000");
    EXPECT_EQ(requests[2].FormValue("client_time"), "42");
    EXPECT_THAT(requests[2].target, HasSubstr("&user_id="));
    EXPECT_EQ(requests[2].QueryValue("user_id"), "");
    EXPECT_EQ(requests[2].FormValue("msgsig"),
              fixture::MessageSignature("", "42", "ping", AppInfo::MessageSalt()));
    EXPECT_FALSE(requests[0].FormValue("password"));
    EXPECT_THAT(broadcasts, IsEmpty());  // every signature was accepted
}

TEST_F(TransportTest, UserIdWithoutItsPassword_GoesOutAsNoUser) {
    // What a process ended between two separate writes of the account would have left.
    engine::PlayerPrefs::SetString(AccountPrefs::UserIdPref(), "4711");
    StartRegistry();
    MessageArgs preset;
    preset.Set("client_time", std::int64_t{42});
    Run(Transport().Send("ping", preset, {}, true));
    const auto requests = server_->RequestsFor("ping");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].QueryValue("user_id"), "");
    EXPECT_FALSE(requests[0].FormValue("password"));
    EXPECT_EQ(requests[0].FormValue("msgsig"),
              fixture::MessageSignature("", "42", "ping", AppInfo::MessageSalt()));
}

struct OutcomeCase {
    const char* name;
    std::optional<fixture::FixtureReply> reply;  // none: the connection drops
    bool withCallback;
    bool broadcastError;
    std::vector<std::string> broadcasts;
    bool managersCalled;
    bool callbackCalled;
    bool errorsComeBack;
    std::vector<std::string> popups;
    bool warning;
};

TEST_F(TransportTest, Outcome_EachRowOfTheFailureTable) {
    const std::vector<OutcomeCase> cases = {
        {"network failure",
         std::nullopt,
         true,
         true,
         {"CONNECTION_WWW_ERROR:"},
         false,
         false,
         true,
         {},
         false},
        {"network failure, quiet", std::nullopt, true, false, {}, false, false, true, {}, false},
        {"503",
         Reply::Status(503, "busy"),
         true,
         true,
         {"CONNECTION_WWW_ERROR:503"},
         false,
         false,
         false,
         {},
         false},
        {"503, quiet", Reply::Status(503, "busy"), true, false, {}, false, false, false, {}, false},
        {"empty body",
         Reply::Empty(),
         true,
         true,
         {"CONNECTION_BAD_RESPONSE:"},
         false,
         false,
         false,
         {},
         false},
        {"empty body, quiet", Reply::Empty(), true, false, {}, false, false, false, {}, false},
        {"refused with message",
         Reply::Text(R"({"result":false,"result_message":"No coins"})"),
         true,
         true,
         {},
         true,
         true,
         false,
         {"No coins|4|0|600x208"},
         true},
        {"refused, no message",
         Reply::Text(R"({"result":false})"),
         true,
         true,
         {},
         true,
         true,
         false,
         {},
         true},
        {"refused, no callback",
         Reply::Text(R"({"result":false,"result_message":"No coins"})"),
         false,
         true,
         {},
         true,
         false,
         false,
         {},
         false},
        {"accepted", Reply::Text(R"({"result":true})"), true, true, {}, true, true, false, {}, false},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRegistry();
        broadcasts.clear();
        popups.clear();
        log.Clear();
        server_->SetReply("probe", c.reply ? *c.reply : Reply::Drop());
        ErrorReporting::ReportError(1, 5, "queued");

        int callbacks = 0;
        std::function<void(TestResponse&)> callback;
        if (c.withCallback) callback = [&](TestResponse&) { ++callbacks; };
        Run(Transport().SendMessage<TestResponse>("probe", std::nullopt, callback, c.broadcastError));

        // A network failure's text is the HTTP client's own; the rest is exact.
        ASSERT_EQ(broadcasts.size(), c.broadcasts.size());
        for (std::size_t i = 0; i < broadcasts.size(); ++i)
            EXPECT_EQ(broadcasts[i].substr(0, c.broadcasts[i].size()), c.broadcasts[i]);
        EXPECT_EQ(Manager<Recorder<0>>().replies.size(), c.managersCalled ? 1u : 0u);
        EXPECT_EQ(callbacks, c.callbackCalled ? 1 : 0);
        EXPECT_EQ(popups, c.popups);
        EXPECT_EQ(log.Contains("Server response message: "), c.warning);
        const auto left = ErrorReporting::PopErrors();
        if (c.errorsComeBack) {
            ASSERT_EQ(left.size(), 2u);
            EXPECT_EQ(left[0].stringData, "queued");
            EXPECT_EQ(left[1].code, ErrorReporting::Code::NETWORK_ERROR);
            EXPECT_TRUE(
                log.Contains("[Network] Error loading " + server_->BaseUrl() + "api.php?message=probe"));
        } else {
            EXPECT_THAT(left, IsEmpty());
        }
        if (c.reply && c.reply->status >= 400) {
            EXPECT_TRUE(log.Contains("[Network] Server responded with error code 503, url: "));
        }
    }
}

TEST_F(TransportTest, NodeType_EchoedOnLaterRequestsAndAfterANewTransport) {
    StartRegistry();
    server_->ScriptReplies("ping", {Reply::Text(R"({"result":true})").WithHeader("X-Node-Type", "node-7"),
                                    Reply::Text(R"({"result":true})"), Reply::Text(R"({"result":true})")});
    Run(Transport().Send("ping", {}, {}, true));
    Run(Transport().Send("ping", {}, {}, true));
    // A restart makes a new transport; the stored node type stays.
    ServerMessageHandler fresh;
    Run(fresh.Send("ping", {}, {}, true));

    const auto requests = server_->RequestsFor("ping");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].Header("X-Node-Type"));
    EXPECT_EQ(requests[1].Header("X-Node-Type"), "node-7");
    EXPECT_EQ(requests[2].Header("X-Node-Type"), "node-7");
}

TEST_F(TransportTest, RequestObserver_ToldEachMessageAsItGoesOutEvenWhenItFails) {
    StartRegistry();
    std::vector<std::string> seen;
    std::size_t requestsWhenToldOfSecond = 0;
    ServerMessageHandler::SetRequestObserver([&](const std::string& message) {
        if (seen.size() == 1) requestsWhenToldOfSecond = server_->RequestCount();
        seen.push_back(message);
    });
    server_->ScriptReplies("first", {Reply::Text(R"({"result":true})")});
    server_->ScriptReplies("second", {Reply::Status(503)});
    Run(Transport().Send("first", {}, {}, false));
    Run(Transport().Send("second", {}, {}, false));
    ServerMessageHandler::SetRequestObserver({});
    Run(Transport().Send("first", {}, {}, false));

    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(requestsWhenToldOfSecond, 1u);  // told before the server had it
}

TEST_F(TransportTest, Async_CompletesWithTheResponseAndAFailedOneWaitsForItsToken) {
    StartRegistry();
    server_->ScriptReplies("ask", {Reply::Text(R"({"value":"v1"})"), Reply::Status(500)});
    engine::Task<TestResponse> done = Transport().SendMessageAsync<TestResponse>("ask");
    RunUntil([&] { return done.IsDone(); });
    ASSERT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.Result().value, "v1");

    engine::CancellationTokenSource source;
    engine::Task<TestResponse> failed =
        Transport().SendMessageAsync<TestResponse>("ask", std::nullopt, false, source.Token());
    RunUntil([&] { return server_->RequestCount() == 2 && engine::HttpClient::Shared().ActiveCount() == 0; });
    StepFrames(3);
    EXPECT_FALSE(failed.IsDone());
    source.Cancel();
    EXPECT_TRUE(failed.IsCanceled());
}

TEST_F(TransportTest, Secrets_StayOutOfLogAndCrashKeysAndQueryValuesAreEncoded) {
    AccountPrefs::SetCredentials("4711", "secret-pw");
    StartRegistry();
    server_->SetCheckSignatures(false);
    MessageArgs args;
    args.Set("product_id", "gems");
    args.Set("receipt", "r-secret");
    args.Set("qorv_token", "t-secret");
    Run(Transport().Send("verify&x=1", args, {}, true));

    const fixture::RecordedRequest request = LastRequest();
    EXPECT_EQ(request.message, "verify&x=1");
    EXPECT_FALSE(request.QueryValue("x"));
    EXPECT_EQ(request.FormValue("receipt"), "r-secret");  // the server still gets it

    EXPECT_TRUE(log.Contains("request params: password=&dev_password=&unity="));
    for (const std::string& secret : {std::string("secret-pw"), std::string("r-secret"),
                                      std::string("t-secret"), AppInfo::DevPassword()}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(log.Contains(secret));
        for (const auto& [key, value] : engine::CrashReports::CustomKeys())
            EXPECT_THAT(value, Not(HasSubstr(secret)));
    }
    EXPECT_EQ(engine::CrashReports::CustomKey("last_web_request_url"), server_->BaseUrl() + "api.php");
    EXPECT_EQ(engine::CrashReports::CustomKey("last_web_request_url_args"),
              "message=verify%26x%3D1,user_id=4711");
    EXPECT_EQ(engine::CrashReports::CustomKey("last_web_request_params"),
              "product_id=gems, receipt=, qorv_token=, ");
}

}  // namespace
}  // namespace transporttest

namespace transporttest {
namespace {

TEST_F(TransportTest, TypedResponse_GameResponseHeaderDrivesTheRefusal) {
    StartRegistry();
    server_->SetReply("getUserData", Reply::Text(R"({"result":false,"result_message":"Not now"})"));
    int calls = 0;
    bool result = true;
    Run(Transport().SendMessage<APIResponse>("getUserData", std::nullopt, [&](APIResponse& r) {
        ++calls;
        result = r.Response && r.Response->Result;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_THAT(popups, ::testing::ElementsAre("Not now|4|0|600x208"));
}

}  // namespace
}  // namespace transporttest
