// One frame step of the engine with many live objects and routines, against a plain loop of
// virtual calls over as many heap objects (the floor of a frame); and a scene change destroying
// many roots, against deleting as many plain heap objects.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

namespace {

struct Ticker : engine::Component {
    long* ticks = nullptr;
    void Update() override { ++*ticks; }
};

struct Host : engine::Component {};

// A component with the hooks a screen's views usually have.
struct View : engine::Component {
    long* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

engine::Routine WaitLong() {
    for (;;) co_yield engine::WaitForSeconds(1e9);
}

bool g_never = false;

engine::Routine WaitCondition() {
    co_yield engine::WaitUntil([] { return g_never; });
}

void ObjectCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_Frame_ObjectsWithUpdate(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    long ticks = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto& t = engine::GameObject::Create("Object").AddComponent<Ticker>();
        t.ticks = &ticks;
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    benchmark::DoNotOptimize(ticks);
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame_ObjectsWithUpdate)->Apply(ObjectCounts);

// The floor: one virtual call per heap object, each allocated on its own like a component.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainTicker : PlainBase {
    long* ticks = nullptr;
    std::string name = "Object";
    void Update() override { ++*ticks; }
};

void BM_Frame_PlainVirtualLoop(benchmark::State& state) {
    long ticks = 0;
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < state.range(0); ++i) {
        auto t = std::make_unique<PlainTicker>();
        t->ticks = &ticks;
        objects.push_back(std::move(t));
    }
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ticks);
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame_PlainVirtualLoop)->Apply(ObjectCounts);

void BM_Frame_WaitingRoutines(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    auto& host = engine::GameObject::Create("Host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) {
        if (state.range(1) == 0)
            host.StartCoroutine(WaitLong());
        else
            host.StartCoroutine(WaitCondition());
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    state.SetLabel(state.range(1) == 0 ? "seconds" : "condition");
}
BENCHMARK(BM_Frame_WaitingRoutines)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void PerObject(benchmark::State& state) {
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The step that completes a scene load: every root of the old scene (each with a view component)
// is destroyed and the new, empty scene is built. Only that step is timed.
void BM_SceneChange_Roots(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine engine;
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    long destroyed = 0;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            engine::GameObject::Create("Root").AddComponent<View>().destroyed = &destroyed;
        }
        engine.Step();
        engine::SceneManager::LoadSceneAsync("Empty");
        auto start = std::chrono::steady_clock::now();
        engine.Step();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    benchmark::DoNotOptimize(destroyed);
    PerObject(state);
}
BENCHMARK(BM_SceneChange_Roots)->Apply(ObjectCounts)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The peer: deleting as many heap objects with a virtual destructor and a name, in order.
void BM_DeletePlainObjects(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::unique_ptr<PlainBase>> objects;
        objects.reserve(static_cast<std::size_t>(state.range(0)));
        for (int i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<PlainTicker>());
        auto start = std::chrono::steady_clock::now();
        objects.clear();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    PerObject(state);
}
BENCHMARK(BM_DeletePlainObjects)->Apply(ObjectCounts)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
