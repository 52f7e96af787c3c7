// A reward of many cards in the running client (started against the in-process fixture server):
// the reward popup built and revealed for 200, 5,000 and 20,000 cards, with the memory it takes.
// Counters: tiles built, the resident memory the popup added at the end of its reveal, and the
// process's peak resident memory so far (the cases run in growing order).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "records/ServiceRewardData.h"
#include "rewards/RewardPopup.h"
#include "support/ClientRun.h"
#include "ui/PopupManager.h"

namespace {

double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The client on its first screen, made once for the program and never torn down.
class Client {
  public:
    static Client& Get() {
        static Client* const client = new Client();
        return *client;
    }
    testsupport::ClientRun& Run() { return run_; }

  private:
    Client() {
        engine::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "quobbly-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dataDir_ = pattern;
        engine::Paths::SetPersistentDataDir(dataDir_);
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        if (!server_->Start()) std::abort();
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        run_.Start();
        if (!run_.RunToFirstScreen() || !VyxCore::AbstractManagers::IsReady()) {
            std::fprintf(stderr, "bench: the client does not reach its first screen\n");
            std::abort();
        }
        std::atexit([] {
            Get().server_->Stop();
            std::error_code ec;
            std::filesystem::remove_all(Get().dataDir_, ec);
        });
    }
    std::filesystem::path dataDir_;
    std::unique_ptr<fixture::FixtureServer> server_;
    testsupport::ClientRun run_;
};

// n cards of three known kinds at two levels, as a server lists them.
std::shared_ptr<ServiceRewardData> Cards(int n) {
    std::string text = R"({"card":[)";
    const int ids[] = {101, 103, 201};
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        text += R"({"unit_id":)" + std::to_string(ids[i % 3]) + R"(,"level":)" +
                std::to_string(1 + (i / 3) % 2) + "}";
    }
    text += "]}";
    return std::make_shared<ServiceRewardData>(VyxCore::Data::JSONObject::FromText(text));
}

void BM_RewardPopup_Cards(benchmark::State& state) {
    testsupport::ClientRun& run = Client::Get().Run();
    const int n = static_cast<int>(state.range(0));
    double added = 0;
    std::size_t tiles = 0;
    for (auto _ : state) {
        const double before = ResidentMB();
        const auto start = std::chrono::steady_clock::now();
        RewardPopup* popup = Managers::Popup()->Load<RewardPopup>();
        if (!popup) {
            state.SkipWithError("no reward popup");
            return;
        }
        popup->Init(Cards(n), nullptr, false, "", "Cards", true, false);
        popup->Show();
        popup->SkipAnimation();
        const bool revealed = run.RunUntil([popup] { return popup->IsTouchEnabled(); }, 100000);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        added = ResidentMB() - before;
        tiles = popup->Items().size();
        if (!revealed) state.SkipWithError("the reveal did not end");
        popup->Hide();
        run.RunUntil([] { return engine::GameObject::FindObjectOfType<RewardPopup>() == nullptr; }, 2000);
    }
    state.counters["tiles"] = static_cast<double>(tiles);
    state.counters["added_MB"] = added;
    state.counters["peak_MB"] = PeakMB();
}
BENCHMARK(BM_RewardPopup_Cards)
    ->Arg(200)
    ->Arg(5000)
    ->Arg(20000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
