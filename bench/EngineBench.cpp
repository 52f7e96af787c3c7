// One frame step of the engine with many live objects and routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace {

struct Ticker : engine::Component {
    long* ticks = nullptr;
    void Update() override { ++*ticks; }
};

struct Host : engine::Component {};

engine::Routine WaitLong() {
    for (;;) co_yield engine::WaitForSeconds(1e9);
}

bool g_never = false;

engine::Routine WaitCondition() {
    co_yield engine::WaitUntil([] { return g_never; });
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
}
BENCHMARK(BM_Frame_ObjectsWithUpdate)->Arg(1000)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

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

}  // namespace

BENCHMARK_MAIN();
