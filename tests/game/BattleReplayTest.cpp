// One fixture battle with the same inputs, run twice from a fresh installation: the events with
// their frame numbers, the log lines with theirs and the requests with every field are the same.
// Between frames the network is let settle, so that a reply reaches the client on the frame after
// its request whatever the machine's speed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/HttpClient.h"
#include "state/PlayerManager.h"

namespace {

using ::testing::Contains;

struct Trace {
    std::vector<std::string> events;
    std::vector<std::string> log;
    std::vector<std::string> requests;
};

class BattleReplay : public BattleFixture {
  protected:
    // One frame once every transfer on the wire has ended.
    void SettledStep() {
        engine::HttpClient& http = engine::HttpClient::Shared();
        while (http.ActiveCount() > 0) {
            http.WaitForActivity(std::chrono::milliseconds(10));
            http.Poll();
        }
        engine::Engine::Current().Step();
    }
    bool SettledUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && !done(); ++i) SettledStep();
        return done();
    }

    Trace Run() {
        ClearDataDir();
        server_->ClearRequests();
        server_->ClearReplies();
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        events.clear();
        scenes.clear();
        Trace trace;
        StartProcess();
        const int sink = engine::Log::AddSink([this, &trace](engine::LogLevel level, std::string_view text) {
            trace.log.push_back(std::to_string(engine::Engine::Current().frameCount()) + " " +
                                std::to_string(static_cast<int>(level)) + " " + std::string(text));
        });
        Listen();
        EXPECT_TRUE(SettledUntil([this] { return !FirstScreen().empty(); }));
        EXPECT_TRUE(SettledUntil(&ScreenShown));
        Managers::Player()->SetAutoPilotSetting(true);
        Managers::Mission()->StartMission(1);
        EXPECT_TRUE(SettledUntil([this] { return Controller() != nullptr; }));
        EXPECT_TRUE(SettledUntil([this] { return LeftTheBattleFor("MapScreen"); }));
        engine::Log::RemoveSink(sink);
        trace.events = events;
        for (const fixture::RecordedRequest& request : server_->Requests()) {
            std::string text = request.message;
            for (const auto& [name, value] : request.form) text += " " + name + "=" + value;
            trace.requests.push_back(text);
        }
        // Requests sent on one frame reach the server in either order; the client's own order is
        // in its log.
        std::sort(trace.requests.begin(), trace.requests.end());
        EndProcess();
        return trace;
    }
};

// The first line where two runs part, for a readable failure.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return "line " + std::to_string(i) + ":\n  " + a[i] + "\n  " + b[i];
    return a.size() == b.size() ? ""
                                : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

TEST_F(BattleReplay, SameInputsTwice_GiveTheSameFrameNumberedEventsLogLinesAndRequests) {
    const Trace first = Run();
    const Trace second = Run();
    EXPECT_THAT(first.events, Contains(testing::EndsWith("COMBAT_STARTED 900000000001")));
    EXPECT_THAT(first.events, Contains(testing::EndsWith("scene MapScreen")));
    EXPECT_THAT(first.log, Contains(testing::EndsWith("Turn: 7")));
    EXPECT_THAT(first.requests, Contains(testing::StartsWith("playCard ")));
    EXPECT_EQ(FirstDifference(first.events, second.events), "");
    EXPECT_EQ(FirstDifference(first.log, second.log), "");
    EXPECT_EQ(FirstDifference(first.requests, second.requests), "");
}

}  // namespace
