// The stored queue of delayed calls: its format, what each stored text sends, a damaged queue,
// the one live component, and the reply overrides' time placeholders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "fixture/FixtureServer.h"
#include "net/ServerMessageHandler.h"
#include "session/DelayedServerMessageHandler.h"
#include "support/EngineTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Handler = DelayedServerMessageHandler;
using Reply = fixture::FixtureReply;

// Runs the delayed-call handler against a local fixture server. A test puts queue text under this
// preferences key, through RegisterServerCall or by hand, then triggers sending by a direct call,
// a broadcast or a resume. Frames are stepped while requests travel, and the test compares what
// the server recorded with what is left under the key and in the log. The handler, its transport
// and the server address are static state, so the fixture sets them before each test and clears
// them afterwards. The last two tests cover the reply overrides.
constexpr std::string_view kKey = Handler::DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY;

class DelayedCallsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        server_->SetReply("recordEvent", Reply::Text(R"({"result":true})"));
        server_->SetReply("recordPerformanceData", Reply::Text(R"({"result":true})"));
        // The address is read only once Start has succeeded, and it is in place before the
        // transport is created.
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        // The handler does not keep the transport alive, so the fixture must hold this pointer for
        // as long as a test expects calls to go out.
        transport_ = std::make_shared<ServerMessageHandler>();
        Handler::SetServer(transport_);
    }
    // Detaches the transport and the address first, so that neither carries over to the next test.
    // The server goes last, after the engine has been torn down.
    void TearDown() override {
        Handler::SetServer(nullptr);
        AppInfo::SetServerUrlOverride("");
        testsupport::EngineTest::TearDown();
        server_.reset();
    }

    // Steps frames with the network served between them.
    void RunFrames(int frames) {
        // Requests need both engine frames and network time. Without the short wait, the frames
        // could run out before a reply arrives.
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(2));
        }
    }
    // Message names in the order the server recorded them. The name travels in the query string,
    // and a request without one would break the unchecked dereference.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& request : server_->Requests()) out.push_back(*request.QueryValue("message"));
        return out;
    }

    std::unique_ptr<fixture::FixtureServer> server_;
    std::shared_ptr<ServerMessageHandler> transport_;
};

TEST_F(DelayedCallsTest, RegisterServerCall_StoresTextsAsStringsIntegersAsNumbersAndTheClientTime) {
    Handler::RegisterServerCall("recordEvent", {{"category", std::string("app_event")},
                                                {"focus", std::string("0")},
                                                {"session_length", std::int64_t{12}}});
    Handler::RegisterServerCall("recordPerformanceData",
                                {{"performance_data", std::string(R"([{"fps":"60"}])")},
                                 {"client_time", std::int64_t{99}}});  // replaced by the clock's

    // Compared as exact text, so key order counts too: arguments keep the order given and
    // client_time comes last. The text "0" keeps its quotes, 12 has none, and the nested JSON
    // stays one escaped string. With no clock running the time is 0, which also displaces the 99
    // passed in.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey),
              R"({"Calls":[{"Message":"recordEvent","Args":{"category":"app_event","focus":"0",)"
              R"("session_length":12,"client_time":0}},{"Message":"recordPerformanceData","Args":)"
              R"({"performance_data":"[{\"fps\":\"60\"}]","client_time":0}}]})");
}

TEST_F(DelayedCallsTest, SendDelayedCalls_EachStoredTextSendsWhatItHolds) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: no key
        std::vector<std::string> sent;
        bool keyKept;
        bool logged;
    };
    // Three outcomes are told apart. Empty or blank text is left alone without an error, a
    // readable queue is removed even if it holds no calls, and a damaged one is removed with one
    // error. The large integer 12345678901234567890 is above 9223372036854775807, the most a
    // signed 64-bit value can hold.
    const std::vector<Case> cases = {
        {"no key", std::nullopt, {}, false, false},
        {"empty text", "", {}, true, false},
        {"blank text", " \n\t", {}, true, false},
        {"no calls", R"({"Calls":[]})", {}, false, false},
        {"two calls in order",
         R"({"Calls":[{"Message":"recordEvent","Args":{"focus":"1","client_time":4102444800123}},)"
         R"({"Message":"recordPerformanceData","Args":{"client_time":5}}]})",
         {"recordEvent", "recordPerformanceData"},
         false,
         false},
        {"not JSON", "{\"Calls\":[", {}, false, true},
        {"calls not a list", R"({"Calls":{"Message":"recordEvent"}})", {}, false, true},
        {"a call without a message", R"({"Calls":[{"Args":{}}]})", {}, false, true},
        {"an argument neither text nor integer",
         R"({"Calls":[{"Message":"a","Args":{"x":1.5}}]})",
         {},
         false,
         true},
        {"an integer beyond 64 bits",
         R"({"Calls":[{"Message":"a","Args":{"x":12345678901234567890}}]})",
         {},
         false,
         true},
    };
    // All cases share one server, log and preferences store, so each is cleared before the next
    // text is stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_->ClearRequests();
        log.Clear();
        engine::PlayerPrefs::DeleteKey(kKey);
        if (c.stored) engine::PlayerPrefs::SetString(kKey, *c.stored);

        Handler& handler = Handler::EnsureInstance();
        handler.SendDelayedCalls();
        // Cases that expect nothing still run a few frames, so that an unwanted request has a
        // chance to show up.
        RunFrames(c.sent.empty() ? 5 : 60);

        std::vector<std::string> sent = Sent();
        // Arrival order is not fixed, so the names are sorted. A new case must therefore list its
        // expected names alphabetically.
        std::sort(sent.begin(), sent.end());  // in flight together
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(kKey), c.keyKept);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logged ? 1u : 0u);
    }
}

TEST_F(DelayedCallsTest, SendDelayedCalls_SignsEachCallWithItsStoredTimeAndSendsItOnce) {
    engine::PlayerPrefs::SetString(
        kKey, R"({"Calls":[{"Message":"recordEvent","Args":{"focus":"1","client_time":4102444800123}}]})");
    Handler& handler = Handler::EnsureInstance();
    handler.SendDelayedCalls();
    handler.SendDelayedCalls();  // the queue is gone: at most once
    RunFrames(60);

    const auto events = server_->RequestsFor("recordEvent");
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_EQ(events[0].FormValue("focus"), "1");
    // The time stored with the call is sent, not the time of sending. The value needs more than 32
    // bits, so narrowing it would show here.
    EXPECT_EQ(events[0].FormValue("client_time"), "4102444800123");
}

TEST_F(DelayedCallsTest, SendDelayedCalls_WithoutATransportLeavesTheQueueStored) {
    Handler::RegisterServerCall("recordEvent", {{"focus", std::string("0")}});
    const std::string stored = engine::PlayerPrefs::GetString(kKey);
    Handler::SetServer(nullptr);
    Handler::EnsureInstance().SendDelayedCalls();
    RunFrames(5);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), stored);

    // A transport that is gone counts as none.
    auto gone = std::make_shared<ServerMessageHandler>();
    Handler::SetServer(gone);
    // Drops the only strong reference while the handler is still registered with it.
    gone.reset();
    Handler::EnsureInstance().SendDelayedCalls();
    EXPECT_EQ(engine::PlayerPrefs::GetString(kKey), stored);
}

TEST_F(DelayedCallsTest, ManagersBecameReady_ADamagedQueueIsDroppedAndTheOtherListenersStillRun) {
    engine::Lifetime owner;
    int before = 0, after = 0;
    // The two listeners are added on either side of the handler's creation, so a failure inside
    // its own listener would show in one of the counters. Both capture locals by reference and are
    // therefore tied to the local owner.
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner.Watch(), [&]() { ++before; });
    Handler::EnsureInstance();
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner.Watch(), [&]() { ++after; });
    engine::PlayerPrefs::SetString(kKey, "{\"Calls\":[{\"Message\":");

    Messenger::Broadcast("MANAGERS_BECAME_READY");

    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    // The next registration starts a fresh queue.
    Handler::RegisterServerCall("recordEvent", {{"focus", std::string("0")}});
    const auto queue = Handler::ReadQueue(engine::PlayerPrefs::GetString(kKey));
    ASSERT_TRUE(queue);
    EXPECT_THAT(queue->Calls, SizeIs(1));
}

TEST_F(DelayedCallsTest, RegisterServerCall_OverADamagedQueueKeepsTheNewCall) {
    // Unlike a truncated queue, this text is not JSON at all. Registering logs one error and
    // starts a new queue holding just the new call.
    engine::PlayerPrefs::SetString(kKey, "not a queue");
    Handler::RegisterServerCall("recordEvent", {{"closed", std::string("1")}});
    const auto queue = Handler::ReadQueue(engine::PlayerPrefs::GetString(kKey));
    ASSERT_TRUE(queue);
    ASSERT_THAT(queue->Calls, SizeIs(1));
    EXPECT_EQ(queue->Calls[0].Message, "recordEvent");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(DelayedCallsTest, Component_OneLivesSurvivesSceneLoadsAndResumingSends) {
    Handler& first = Handler::EnsureInstance();
    // Held by handle because the object is expected to disappear. The handle then tests false,
    // where a plain reference would dangle.
    engine::Handle<engine::GameObject> other = engine::GameObject::Create("Second").handle();
    other->AddComponent<Handler>();
    Step();
    EXPECT_FALSE(other);  // the later one takes its own object with it
    EXPECT_EQ(Handler::Instance(), &first);
    EXPECT_EQ(&Handler::EnsureInstance(), &first);

    Handler::RegisterServerCall("recordEvent", {{"focus", std::string("1")}});
    engine().SetPaused(true);
    RunFrames(5);
    EXPECT_THAT(Sent(), IsEmpty());
    // Nothing calls SendDelayedCalls here. Resuming alone sends the call that stayed queued during
    // the pause.
    engine().SetPaused(false);
    RunFrames(60);
    EXPECT_THAT(Sent(), ElementsAre("recordEvent"));
}

TEST(ResponseOverridesTest, SubstituteTime_ReplacesEachQuotedPlaceholderByTheClockPlusOrMinus) {
    // Without a clock the game time is 0.
    struct Case {
        const char* text;
        const char* expected;
    };
    // The quotes go together with the placeholder, so the result is a JSON number: with the clock
    // at 0, "~NOW-5~" becomes -5. Missing digits count as 0.
    const Case cases[] = {
        {R"({"end":"~NOW+60~","start":"~NOW-5~"})", R"({"end":60,"start":-5})"},
        {R"(["~NOW+~","~NOW+1~"])", R"([0,1])"},
        {R"({"a":~NOW+60~,"b":"~NOW*3~"})", R"({"a":~NOW+60~,"b":"~NOW*3~"})"},  // unquoted, bad sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResponseOverrides::SubstituteTime(c.text), c.expected);
    }
}

TEST_F(DelayedCallsTest, GetOverrideFiles_CreatesTheFolderAndListsItsJsonFiles) {
    // This first call also creates the folder, which the next check relies on.
    EXPECT_THAT(ResponseOverrides::GetOverrideFiles(), IsEmpty());
    const auto folder = ResponseOverrides::ResponseOverridePath();
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    // Each temporary stream closes at the end of its statement, so the files exist before they are
    // listed. They are written out of order because the list is expected sorted by name.
    std::ofstream(folder / "b.json") << "{}";
    std::ofstream(folder / "a.json") << "{}";
    std::ofstream(folder / "notes.txt") << "";
    EXPECT_THAT(ResponseOverrides::GetOverrideFiles(), ElementsAre(folder / "a.json", folder / "b.json"));
    EXPECT_FALSE(ResponseOverrides::ShouldOverride(folder / "a.json", "init"));
}

}  // namespace
