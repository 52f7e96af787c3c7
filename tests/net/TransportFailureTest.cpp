// Replies the tree cannot read and answers that never come: both end as a network failure does,
// once, in the transport, whatever the message.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "net/ReplyCheck.h"
#include "net/RequestTimeout.h"
#include "net/TransportFixture.h"

namespace transporttest {
namespace {

using VyxCore::ErrorReporting;

TEST(ReplyCheckTest, IsReadableReply_OnlyOneWholeCompactObject) {
    struct Case {
        const char* what;
        std::string text;
        bool readable;
    };
    const std::string deep = std::string(1000, '[');
    for (const Case& c : {
             Case{"object", R"({"result":true,"a":[1,-2.5e3,"x\"y",null,True,{}],"b":{"c":[]}})", true},
             Case{"empty object", "{}", true},
             Case{"trailing line break", "{\"result\":false}\n", true},
             Case{"HTML page", "<html><body>502 Bad Gateway</body></html>", false},
             Case{"random bytes", std::string("\x8f\x01\xc3{\xff\x00\x7f", 7), false},
             Case{"random bytes after a brace", std::string("{\x93\x11\xfe", 4), false},
             Case{"spaces between tokens", R"({ "result": true })", false},
             Case{"space after a colon", R"({"result": false})", false},
             Case{"cut short", R"({"result":true,"cards":[{"id":1},{"id")", false},
             Case{"cut inside a string", R"({"result":true,"m":"ab)", false},
             Case{"an array", "[1,2]", false},
             Case{"a string", "\"ok\"", false},
             Case{"text after the object", R"({"a":1}{"b":2})", false},
             Case{"two commas", R"({"a":1,,"b":2})", false},
             Case{"a name without a value", R"({"a":})", false},
             Case{"mismatched brackets", R"({"a":[1}])", false},
             Case{"bad number", R"({"a":1.})", false},
             Case{"bare word", R"({"a":yes})", false},
             Case{"nested at the limit", "{\"a\":" + std::string(998, '[') + std::string(998, ']') + "}",
                  true},
             Case{"nested past the limit", "{\"a\":" + deep + std::string(1000, ']') + "}", false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(jsontext::IsReadableReply(c.text), c.readable);
    }
}

class TransportFailureTest : public TransportTest {
  protected:
    void TearDown() override {
        RequestTimeout::Set(RequestTimeout::kDefaultSeconds);
        TransportTest::TearDown();
    }
    // Sends "probe" with a callback and a queued client error; the callbacks that ran.
    int Send(bool broadcastError = true) {
        ErrorReporting::ReportError(1, 5, "queued");
        int callbacks = 0;
        Run(Transport().SendMessage<TestResponse>(
            "probe", std::nullopt, [&callbacks](TestResponse&) { ++callbacks; }, broadcastError));
        return callbacks;
    }
    void ExpectNetworkFailure(const std::string& error, bool broadcast = true) {
        EXPECT_EQ(broadcasts, broadcast ? std::vector<std::string>{"CONNECTION_WWW_ERROR:" + error}
                                        : std::vector<std::string>{});
        EXPECT_TRUE(Manager<Recorder<0>>().replies.empty()) << "no manager reads it";
        EXPECT_TRUE(popups.empty());
        const auto left = ErrorReporting::PopErrors();
        ASSERT_EQ(left.size(), 2u) << "the request's client errors come back";
        EXPECT_EQ(left[0].stringData, "queued");
        EXPECT_EQ(left[1].code, ErrorReporting::Code::NETWORK_ERROR);
        EXPECT_EQ(left[1].stringData, error);
        EXPECT_TRUE(log.Contains("[Network] Error loading " + server_->BaseUrl() + "api.php?message=probe"));
    }
};

TEST_F(TransportFailureTest, UnreadableBody_FailsAsTheNetworkDoesAndReachesNoManagerNorCallback) {
    struct Case {
        const char* what;
        Reply reply;
    };
    for (const Case& c : {
             Case{"HTML with status 200", Reply::Text("<html><body>Service Unavailable</body></html>")},
             Case{"random bytes", Reply::Text(std::string("\x8f\x01\xc3{\xff\x00\x7f\x12", 8))},
             Case{"spaces between tokens", Reply::Text(R"({ "result" : true })")},
             Case{"cut short", Reply::Text(R"({"result":true,"cards":[{"id":1},{"i)")},
             Case{"a refusal written with spaces",
                  Reply::Text(R"({"result": false, "result_message": "x"})")},
         }) {
        SCOPED_TRACE(c.what);
        StartRegistry();
        broadcasts.clear();
        popups.clear();
        log.Clear();
        server_->SetReply("probe", c.reply);
        EXPECT_EQ(Send(), 0) << "the callback does not run";
        ExpectNetworkFailure(std::string(RequestTimeout::kUnreadableError));
    }
}

TEST_F(TransportFailureTest, UnreadableBody_QuietRequestBroadcastsNothingButKeepsItsErrors) {
    StartRegistry();
    server_->SetReply("probe", Reply::Text("<html></html>"));
    EXPECT_EQ(Send(false), 0);
    ExpectNetworkFailure(std::string(RequestTimeout::kUnreadableError), false);
}

TEST_F(TransportFailureTest, StalledAnswer_EndsAtTheTimeOutOnTheRealTimeClock) {
    StartRegistry();
    RequestTimeout::Set(20);
    server_->SetReply("probe", Reply::Text(R"({"result":true})").WithDelay(std::chrono::minutes(10)));
    ErrorReporting::ReportError(1, 5, "queued");
    int callbacks = 0;
    engine::RoutineHandle handle = registryObject_->GetComponent<VyxCore::AbstractManagers>()->StartCoroutine(
        Transport().SendMessage<TestResponse>("probe", std::nullopt,
                                              [&callbacks](TestResponse&) { ++callbacks; }));
    ASSERT_TRUE(RunUntil([this] { return server_->RequestCount() > 0; }));
    engine().AdvanceRealtime(19);
    StepFrames(3);
    EXPECT_TRUE(handle.IsRunning()) << "still within its time";
    EXPECT_TRUE(broadcasts.empty());
    engine().AdvanceRealtime(1.5);
    Step();
    EXPECT_FALSE(handle.IsRunning()) << "ended in the frame that saw its time run out";
    EXPECT_EQ(callbacks, 0);
    ExpectNetworkFailure(std::string(RequestTimeout::kTimedOutError));
    EXPECT_EQ(engine::HttpClient::Shared().ActiveCount(), 0u) << "the transfer is stopped";
}

TEST_F(TransportFailureTest, StalledAnswer_WaitsWithoutLimitWhenTheTimeOutIsOff) {
    StartRegistry();
    RequestTimeout::Set(0);
    EXPECT_EQ(RequestTimeout::Seconds(), 0);
    server_->SetReply("probe", Reply::Text(R"({"result":true})").WithDelay(std::chrono::minutes(10)));
    engine::RoutineHandle handle = registryObject_->GetComponent<VyxCore::AbstractManagers>()->StartCoroutine(
        Transport().SendMessage<TestResponse>("probe"));
    ASSERT_TRUE(RunUntil([this] { return server_->RequestCount() > 0; }));
    engine().AdvanceRealtime(3600);
    StepFrames(3);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(broadcasts.empty());
}

TEST(TransportSettingTest, RequestTimeout_DefaultsToThirtySecondsAndNegativeMeansNone) {
    EXPECT_EQ(RequestTimeout::Seconds(), RequestTimeout::kDefaultSeconds);
    EXPECT_EQ(RequestTimeout::kDefaultSeconds, 30.0);
    RequestTimeout::Set(-5);
    EXPECT_EQ(RequestTimeout::Seconds(), 0);
    RequestTimeout::Set(RequestTimeout::kDefaultSeconds);
}

}  // namespace
}  // namespace transporttest
