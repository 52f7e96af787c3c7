// The JSON tree against nlohmann-json and simdjson on one ~5 MB compact reply: a lazy read of
// one top-level field, and a full traversal reading every value. Peak heap use during one run is
// reported as a counter, in bytes and as a multiple of the text's size (the text itself excluded).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <vector>

#include "JsonReplyGenerator.h"
#include "net/JSONObject.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using Type = JSONObject::Type;

namespace {

// Heap accounting for the measuring runs only.
struct HeapCounter {
    bool on = false;
    std::size_t current = 0;
    std::size_t peak = 0;
} heap;

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (heap.on) {
        heap.current += malloc_usable_size(p);
        if (heap.current > heap.peak) heap.peak = heap.current;
    }
    return p;
}
namespace {
void Release(void* p) noexcept {
    if (p && heap.on) {
        std::size_t size = malloc_usable_size(p);
        heap.current = heap.current > size ? heap.current - size : 0;
    }
    std::free(p);
}
}  // namespace
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

const std::shared_ptr<const std::string>& Reply() {
    static const auto text = std::make_shared<const std::string>(MakeJsonReply(5 * 1024 * 1024));
    return text;
}

template <class F>
void ReportPeak(benchmark::State& state, F run) {
    heap = HeapCounter{true, 0, 0};
    run();
    heap.on = false;
    state.counters["peak_bytes"] = static_cast<double>(heap.peak);
    state.counters["peak_x_text"] = static_cast<double>(heap.peak) / static_cast<double>(Reply()->size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply()->size()));
}

double TraverseTree(const JSONObjectPtr& root) {
    double sum = 0;
    std::vector<JSONObject*> stack{root.get()};
    while (!stack.empty()) {
        JSONObject* node = stack.back();
        stack.pop_back();
        sum += static_cast<double>(node->Key().size());
        switch (node->type()) {
            case Type::STRING:
                sum += static_cast<double>(node->str().size());
                break;
            case Type::NUMBER:
                sum += node->n();
                break;
            case Type::BOOL:
                sum += node->b();
                break;
            case Type::OBJECT:
            case Type::ARRAY:
                for (const JSONObjectPtr& child : node->list()) stack.push_back(child.get());
                break;
            default:
                break;
        }
    }
    return sum;
}

double TraverseNlohmann(const nlohmann::json& root) {
    double sum = 0;
    std::vector<const nlohmann::json*> stack{&root};
    while (!stack.empty()) {
        const nlohmann::json* node = stack.back();
        stack.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                sum += static_cast<double>(it.key().size());
                stack.push_back(&it.value());
            }
        } else if (node->is_array()) {
            for (const auto& child : *node) stack.push_back(&child);
        } else if (node->is_string()) {
            sum += static_cast<double>(node->get_ref<const std::string&>().size());
        } else if (node->is_number()) {
            sum += node->get<double>();
        } else if (node->is_boolean()) {
            sum += node->get<bool>();
        }
    }
    return sum;
}

void BM_Tree_LazyOneField(benchmark::State& state) {
    for (auto _ : state) {
        JSONObjectPtr root = JSONObject::FromText(Reply(), false);
        benchmark::DoNotOptimize(root->GetField("server_time")->LongValue());
    }
    ReportPeak(state, [] {
        JSONObjectPtr root = JSONObject::FromText(Reply(), false);
        benchmark::DoNotOptimize(root->GetField("server_time")->LongValue());
    });
}

void BM_Tree_FullTraversal(benchmark::State& state) {
    for (auto _ : state) {
        JSONObjectPtr root = JSONObject::FromText(Reply(), false);
        benchmark::DoNotOptimize(TraverseTree(root));
    }
    ReportPeak(state, [] {
        JSONObjectPtr root = JSONObject::FromText(Reply(), false);
        benchmark::DoNotOptimize(TraverseTree(root));
    });
}

void BM_Nlohmann_Parse(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(*Reply());
        benchmark::DoNotOptimize(root.size());
    }
    ReportPeak(state, [] {
        nlohmann::json root = nlohmann::json::parse(*Reply());
        benchmark::DoNotOptimize(root.size());
    });
}

void BM_Nlohmann_ParseAndTraverse(benchmark::State& state) {
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(*Reply());
        benchmark::DoNotOptimize(TraverseNlohmann(root));
    }
    ReportPeak(state, [] {
        nlohmann::json root = nlohmann::json::parse(*Reply());
        benchmark::DoNotOptimize(TraverseNlohmann(root));
    });
}

void BM_Simdjson_DomParse(benchmark::State& state) {
    simdjson::padded_string padded(*Reply());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(padded).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }
    ReportPeak(state, [&padded] {
        simdjson::dom::parser fresh;
        simdjson::dom::element root;
        auto error = fresh.parse(padded).get(root);
        benchmark::DoNotOptimize(error);
    });
}

}  // namespace

BENCHMARK(BM_Tree_LazyOneField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tree_FullTraversal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_ParseAndTraverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson_DomParse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
