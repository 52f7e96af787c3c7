// The start-up's read of "init" as the running client does it: the registry of every manager,
// started against the fixture server, takes the reply (one lazy tree over the text, every
// manager's OnAPIResponse in table order, then the typed reply); against nlohmann-json's bare
// parse of the same text. The fixture's reply at 1x, and grown to 4x and 16x its size by copying
// the entries of its lists and of its id-keyed tables under new ids. The heap peak counts what
// operator new holds at most during one read, above what it held before. The paired benchmark runs
// both reads in each iteration and gives the ratio of their times.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/PlayerPrefsBatch.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "game/ClientRoot.h"
#include "net/JSONObject.h"
#include "responses/InitResponse.h"

namespace {

std::atomic<std::int64_t> g_heldBytes{0};
std::atomic<std::int64_t> g_peakBytes{0};
// Counting is on only for the pass that measures the heap, so that timed passes pay nothing for it.
// The peak of a pass is what it held at most above what it held at its start, whoever allocated
// what it frees.
std::atomic<bool> g_counting{false};

void Note(void* p) {
    if (!p || !g_counting.load(std::memory_order_relaxed)) return;
    const auto held = g_heldBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p))) +
                      static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t peak = g_peakBytes.load(std::memory_order_relaxed);
    while (held > peak && !g_peakBytes.compare_exchange_weak(peak, held)) {
    }
}

void Forget(void* p) {
    if (p && g_counting.load(std::memory_order_relaxed))
        g_heldBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)));
}

}  // namespace

// The replaced operators pair malloc with free themselves; GCC sees free() of what operator new
// returned where it inlines them into a delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    Note(p);
    return p;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = std::malloc(size == 0 ? 1 : size);
    Note(p);
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) {
    void* p =
        std::aligned_alloc(static_cast<std::size_t>(align), (size + static_cast<std::size_t>(align) - 1) &
                                                                ~(static_cast<std::size_t>(align) - 1));
    if (!p) throw std::bad_alloc();
    Note(p);
    return p;
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p) noexcept {
    Forget(p);
    std::free(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    operator delete(p);
}

namespace {

nlohmann::ordered_json FixtureInit() {
    const std::filesystem::path replies(QUOBBLY_REPLIES_DIR);
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(std::ifstream(replies / "init.json"));
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(replies / "init.d"))
        if (entry.path().extension() == ".json") parts.push_back(entry.path());
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) {
        nlohmann::ordered_json members = nlohmann::ordered_json::parse(std::ifstream(part));
        for (auto& [key, value] : members.items()) fixture::MergeReplyMember(doc, key, std::move(value));
    }
    return doc;
}

bool IdKeyed(const nlohmann::ordered_json& table) {
    if (!table.is_object() || table.empty()) return false;
    for (const auto& [key, value] : table.items()) {
        if (key.empty() || key.find_first_not_of("0123456789") != std::string::npos || !value.is_object())
            return false;
    }
    return true;
}

// A copy of an entry under ids moved by `shift`, so that readers keyed by id keep every copy.
nlohmann::ordered_json Shifted(nlohmann::ordered_json entry, int shift) {
    for (const char* id : {"id", "item_id", "unit_index", "unit_id", "event_id", "mail_id", "quest_id"}) {
        auto it = entry.find(id);
        if (it != entry.end() && it->is_number_integer()) *it = it->get<std::int64_t>() + shift;
    }
    return entry;
}

// The fixture's reply with each list of records and each id-keyed table grown by `copies` copies of
// its entries ("player_prefs_data" kept as it is: a restore, written to the store, not read).
std::string Grown(int times) {
    const nlohmann::ordered_json base = FixtureInit();
    if (times <= 1) return base.dump();
    const std::size_t target = base.dump().size() * static_cast<std::size_t>(times);
    nlohmann::ordered_json doc = base;
    for (int copy = 1; doc.dump().size() < target; ++copy) {
        const int shift = 100000 * copy;
        for (auto& [key, value] : doc.items()) {
            if (key == "player_prefs_data" || key == "player_prefs_config") continue;
            const nlohmann::ordered_json& original = base[key];
            if (original.is_array() && !original.empty() && original.front().is_object()) {
                for (const auto& entry : original) value.push_back(Shifted(entry, shift));
            } else if (IdKeyed(original)) {
                for (const auto& [id, entry] : original.items())
                    value[std::to_string(std::stoll(id) + shift)] = Shifted(entry, shift);
            }
        }
    }
    return doc.dump();
}

const std::string& Text(int times) {
    static std::vector<std::pair<int, std::string>> made;
    for (const auto& [t, text] : made)
        if (t == times) return text;
    made.emplace_back(times, Grown(times));
    return made.back().second;
}

// The running client's registry, started against the fixture server and at rest.
struct Client {
    Client() {
        engine::Log::SetEcho(false);
        dir =
            std::filesystem::temp_directory_path() / ("quobbly-bench-startup-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Paths::SetPersistentDataDir(dir);
        engine = std::make_unique<engine::Engine>();
        engine::PlayerPrefs::DeleteAll();
        server = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        if (!server->Start()) std::abort();
        AppInfo::SetServerUrlOverride(server->BaseUrl());
        ClientRoot::Install();
        for (const char* scene : {"LostConnection", "RestartScreen", "BootLoader"})
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
        engine::GameObject::Create("Managers").AddComponent<Managers>();
        for (int i = 0; i < 3000 && !Managers::IsReady(); ++i) Step();
        if (!Managers::IsReady()) std::abort();
        for (int i = 0; i < 20; ++i) Step();
    }
    void Step() {
        if (engine::HttpClient::Shared().ActiveCount() > 0)
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        engine->Step();
    }
    std::filesystem::path dir;
    std::unique_ptr<fixture::FixtureServer> server;
    std::unique_ptr<engine::Engine> engine;
};

Client& TheClient() {
    static Client client;
    return client;
}

// As the transport does it: the managers and the typed reply in one batch of preference writes.
void ReadInit(const std::shared_ptr<const std::string>& text) {
    VyxCore::Data::JSONObjectPtr reply = VyxCore::Data::JSONObject::FromText(text, false);
    engine::PlayerPrefsBatch preferences;
    Managers::DispatchAPIResponse(*reply);
    InitResponse response(reply);
    benchmark::DoNotOptimize(response.Cards.size());
}

// The most `read` holds on the heap at once above what was held before it.
template <class Read>
std::int64_t HeapPeak(Read&& read) {
    g_heldBytes.store(0);
    g_peakBytes.store(0);
    g_counting.store(true);
    read();
    g_counting.store(false);
    return g_peakBytes.load();
}

void BM_Startup_InitIntoManagers(benchmark::State& state) {
    TheClient();
    const auto text = std::make_shared<const std::string>(Text(static_cast<int>(state.range(0))));
    // The first read fills the managers; later ones replace what they hold, as a second reply does.
    ReadInit(text);
    for (auto _ : state) ReadInit(text);
    const double bytes = static_cast<double>(text->size());
    state.counters["ns_per_byte"] = benchmark::Counter(
        bytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["text_KB"] = bytes / 1024;
    state.counters["heap_peak_x_text"] = static_cast<double>(HeapPeak([&] { ReadInit(text); })) / bytes;
    state.SetLabel(std::to_string(state.range(0)) + "x");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text->size()));
}

void BM_Startup_NlohmannParse(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(root.size());
    }
    state.counters["ns_per_byte"] =
        benchmark::Counter(static_cast<double>(text.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["heap_peak_x_text"] = static_cast<double>(HeapPeak([&] {
                                             nlohmann::json root = nlohmann::json::parse(text);
                                             benchmark::DoNotOptimize(root.size());
                                         })) /
                                         static_cast<double>(text.size());
    state.SetLabel(std::to_string(state.range(0)) + "x");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

// The CPU time of this thread: a read the scheduler sets aside for another process is not charged
// for the wait.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now() {
        timespec at{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
        return time_point(duration(std::int64_t{at.tv_sec} * 1'000'000'000 + at.tv_nsec));
    }
};

// Both reads in turn within each iteration, so that whatever else the machine runs weighs on both
// alike: the ratio of their summed times (this thread's CPU time) is the ratio of one repetition.
void BM_Startup_PairedRatio(benchmark::State& state) {
    TheClient();
    const auto text = std::make_shared<const std::string>(Text(static_cast<int>(state.range(0))));
    ReadInit(text);
    using Clock = ThreadClock;
    Clock::duration init{}, parse{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ReadInit(text);
        const auto between = Clock::now();
        nlohmann::json root = nlohmann::json::parse(*text);
        benchmark::DoNotOptimize(root.size());
        root = nullptr;
        const auto end = Clock::now();
        init += between - start;
        parse += end - between;
    }
    const double bytes = static_cast<double>(text->size()) * static_cast<double>(state.iterations());
    state.counters["init_ns_per_byte"] = std::chrono::duration<double, std::nano>(init).count() / bytes;
    state.counters["nlohmann_ns_per_byte"] = std::chrono::duration<double, std::nano>(parse).count() / bytes;
    state.counters["ratio"] = std::chrono::duration<double>(init) / std::chrono::duration<double>(parse);
    state.SetLabel(std::to_string(state.range(0)) + "x");
}

}  // namespace

// Interleaved per size, so that the pairs run side by side.
BENCHMARK(BM_Startup_InitIntoManagers)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_NlohmannParse)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_InitIntoManagers)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_NlohmannParse)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_InitIntoManagers)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_NlohmannParse)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Startup_PairedRatio)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(TheClient().dir, ignored);
    // The client's objects live in statics of their own: ending here spares their teardown order.
    std::fflush(nullptr);
    std::_Exit(0);
}
