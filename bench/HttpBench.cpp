// Request round trips on loopback through the engine's HTTP client, against the fixture server;
// a blocking cpp-httplib client on the same server is the peer. The client's own way is measured
// too: the transport polled once per engine frame, frames following each other with no wait on
// the sockets (the tools' loop instead waits for network activity between polls).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "fixture/FixtureServer.h"

namespace {

using namespace std::chrono_literals;

// Must not be empty: the benchmarks count a reply with no text as a failure.
constexpr const char* kReply = R"({"result":true,"time":1767225600,"version":"412","message":"ping"})";

// One server for the whole process, built and started on the first call and shared by the
// benchmarks that follow.
fixture::FixtureServer& Server() {
    static fixture::FixtureServer server([] {
        auto config = fixture::FixtureServerConfig::Defaults();
        // Form() sends constant signature fields that are not computed from the request, so
        // checking has to be off.
        config.checkSignatures = false;
        return config;
    }());
    // A static initialiser runs once, so later calls neither set the reply nor start the server
    // again. The result of Start is not passed on; callers ask IsRunning().
    static const bool started = [] {
        server.SetReply("ping", fixture::FixtureReply::Text(kReply));
        return server.Start();
    }();
    (void)started;
    return server;
}

// The fields are constant, so both clients send the same body on each request.
engine::HttpForm Form() {
    engine::HttpForm form;
    form.AddField("unity", "Unity2021_3_1");
    form.AddField("client_version", "412");
    form.AddField("client_time", "1767225600");
    form.AddField("msgsig", "0123456789abcdef0123456789abcdef");
    form.AddField("clisig", "fedcba9876543210fedcba9876543210");
    return form;
}

// The frame loop in miniature: poll, and between frames wait for the network instead of spinning.
void StepUntilDone(engine::HttpClient& client,
                   const std::vector<std::unique_ptr<engine::HttpRequest>>& requests) {
    auto allDone = [&] {
        for (const auto& r : requests) {
            if (!r->isDone()) return false;
        }
        return true;
    };
    while (!allDone()) {
        client.Poll();
        // Asked again after the poll, so that the last reply ends the loop at once instead of
        // after one more wait.
        if (!allDone()) client.WaitForActivity(1ms);
    }
}

// Sends count requests before the first poll, so they are under way together, and an iteration
// ends when the slowest is done.
void RunRequests(benchmark::State& state, int count) {
    auto& server = Server();
    if (!server.IsRunning()) {
        state.SkipWithError("fixture server did not start");
        return;
    }
    std::string url = server.BaseUrl() + "api.php?message=ping&user_id=100001";
    engine::HttpForm form = Form();
    // One client serves all iterations, which keeps its construction out of the timing.
    engine::HttpClient client;
    for (auto _ : state) {
        std::vector<std::unique_ptr<engine::HttpRequest>> requests;
        for (int i = 0; i < count; ++i) {
            requests.push_back(engine::HttpRequest::Post(url, form));
            requests.back()->Send(client);
        }
        StepUntilDone(client, requests);
        for (const auto& r : requests) {
            if (r->isNetworkError() || r->text().empty()) {
                state.SkipWithError("request failed");
                break;
            }
        }
        // Empties the server's record of requests, which would otherwise grow with the number of
        // iterations.
        server.ClearRequests();
    }
    // Counts requests rather than iterations, so the rates for 1 and for 100 at once can be
    // compared.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_EngineHttp_RoundTrip(benchmark::State& state) {
    RunRequests(state, 1);
}
void BM_EngineHttp_100Concurrent(benchmark::State& state) {
    RunRequests(state, 100);
}

// Frames at the client's pace (state.range(0) frames a second, 0: no pause between frames), the
// pause between frames spent as the client spends it (HttpClient::IdleUntil).
void BM_EngineHttp_RoundTripOnePollPerFrame(benchmark::State& state) {
    auto& server = Server();
    if (!server.IsRunning()) {
        state.SkipWithError("fixture server did not start");
        return;
    }
    const std::string url = server.BaseUrl() + "api.php?message=ping&user_id=100001";
    const engine::HttpForm form = Form();
    engine::Engine engine;
    engine::HttpClient client;
    // Zero is handled apart because it would be a divisor. For 60 the integer division gives
    // 16,666,666 ns.
    const auto frameTime = state.range(0) > 0 ? std::chrono::nanoseconds(1'000'000'000 / state.range(0))
                                              : std::chrono::nanoseconds(0);
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto request = engine::HttpRequest::Post(url, form);
        request->Send(client);
        auto next = std::chrono::steady_clock::now();
        while (!request->isDone()) {
            // No Poll is called here: the request moves forward through the engine's step, so a
            // reply is noticed only at a frame.
            engine.Step();
            ++frames;
            // Deadlines advance by a fixed amount from the start of the request and not from the
            // present time, so one slow frame does not push back those after it.
            next += frameTime;
            if (frameTime.count() > 0) client.IdleUntil(next);
        }
        if (request->isNetworkError() || request->text().empty()) {
            state.SkipWithError("request failed");
            break;
        }
        server.ClearRequests();
    }
    state.SetItemsProcessed(state.iterations());
    // Divided by the iterations, this gives the mean number of frames a request took.
    state.counters["frames_per_request"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_HttplibClient_RoundTrip(benchmark::State& state) {
    auto& server = Server();
    httplib::Client client("127.0.0.1", server.Port());
    // Encoded once, before the loop, so the peer's time holds no form encoding.
    std::string body = Form().Encode();
    for (auto _ : state) {
        auto res =
            client.Post("/api.php?message=ping&user_id=100001", body, "application/x-www-form-urlencoded");
        // The result is false when no response arrived, so it has to be tested before the body is
        // read.
        if (!res || res->body.empty()) {
            state.SkipWithError("request failed");
            break;
        }
        server.ClearRequests();
    }
    state.SetItemsProcessed(state.iterations());
}

// Wall time, because much of a round trip is spent waiting and in the server, which the CPU time
// of this thread would miss.
BENCHMARK(BM_EngineHttp_RoundTrip)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// The two arguments are frames a second: 0 shows the cost without pauses, 60 the cost at a steady
// pace.
BENCHMARK(BM_EngineHttp_RoundTripOnePollPerFrame)
    ->Arg(0)
    ->Arg(60)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HttplibClient_RoundTrip)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// In milliseconds, since an iteration here is a hundred requests.
BENCHMARK(BM_EngineHttp_100Concurrent)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
