// The JSON tree against simdjson (DOM and On-Demand) and nlohmann-json on one ~5 MB compact
// reply: a lazy read of one top-level field, and a full traversal reading every name and value.
// Peak heap use during one run is reported as counters: in bytes, as a multiple of the text's
// size without the text, and with the text that the tree holds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <simdjson.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <nlohmann/json.hpp>
#include <vector>

#include "JsonReplyGenerator.h"
#include "net/JSONObject.h"
#include "net/JSONTree.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using Type = JSONObject::Type;

namespace {

// Heap accounting for the measuring runs only.
struct HeapCounter {
    // The operators below count only while this is set. ReportPeak sets it around one run, so the
    // timed loops skip the accounting.
    bool on = false;
    std::size_t current = 0;
    std::size_t peak = 0;
} heap;

// Adds the block's usable size, not the size asked for, since Release gets only a pointer and has
// to subtract the same figure. The peak is checked here alone because a release can't raise it.
void Count(void* p) {
    if (p && heap.on) {
        heap.current += malloc_usable_size(p);
        if (heap.current > heap.peak) heap.peak = heap.current;
    }
}

void Release(void* p) noexcept {
    if (p && heap.on) {
        // Read before the free, as the block can't be asked afterwards.
        std::size_t size = malloc_usable_size(p);
        // A block taken before counting began may be released during it. Subtracting it could wrap
        // the unsigned total, so the total stops at 0: with 100 counted, releasing an older block
        // of 160 leaves 0.
        heap.current = heap.current > size ? heap.current - size : 0;
    }
    std::free(p);
}

}  // namespace

// Replaces the global operator for the whole program; the standard array and nothrow forms end up
// here too. Memory that a library takes straight from malloc isn't counted.
void* operator new(std::size_t size) {
    // malloc(0) may return null, which the next line would take for exhaustion, so an empty
    // request asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
void* operator new(std::size_t size, std::align_val_t align) {
    // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 100 bytes at 64
    // become (100 + 63) / 64 * 64 = 128.
    void* p = std::aligned_alloc(static_cast<std::size_t>(align),
                                 (size + static_cast<std::size_t>(align) - 1) /
                                     static_cast<std::size_t>(align) * static_cast<std::size_t>(align));
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}

namespace {

// Built on first use and kept. The timed loops touch it before ReportPeak starts counting, so its
// own bytes stay out of the peak.
const std::shared_ptr<const std::string>& Reply() {
    static const auto text = std::make_shared<const std::string>(MakeJsonReply(5 * 1024 * 1024));
    return text;
}

// simdjson reads a little past the end of the text and needs spare bytes there, so it gets its own
// padded copy, made once and also before the counting.
const simdjson::padded_string& PaddedReply() {
    static const simdjson::padded_string padded(*Reply());
    return padded;
}

// One run from a cold start: memory the tree's arena keeps between trees is given back first, so
// the run's own use is what counts.
template <class F>
void ReportPeak(benchmark::State& state, F run) {
    VyxCore::Data::JSONTree::ReleaseKeptMemory();
    heap = HeapCounter{true, 0, 0};
    run();
    // Counting stops before the counters are stored, as adding them to their map allocates too.
    heap.on = false;
    const double text = static_cast<double>(Reply()->size());
    state.counters["peak_bytes"] = static_cast<double>(heap.peak);
    state.counters["peak_x_text"] = static_cast<double>(heap.peak) / text;
    state.counters["peak_with_text_x"] = (static_cast<double>(heap.peak) + text) / text;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply()->size()));
}

// Adds up name lengths, string lengths, numbers and booleans, so the result depends on each value
// and the reads can't be dropped. An explicit stack replaces recursion; it holds borrowed
// pointers, so the root must stay alive throughout.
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
                // Here a name belongs to the parent's map and not to the child, so it is counted
                // before the child is pushed.
                sum += static_cast<double>(it.key().size());
                stack.push_back(&it.value());
            }
        } else if (node->is_array()) {
            for (const auto& child : *node) stack.push_back(&child);
        } else if (node->is_string()) {
            // get_ref lends the stored string; get<std::string>() would copy it and charge the
            // walk for the copy.
            sum += static_cast<double>(node->get_ref<const std::string&>().size());
        } else if (node->is_number()) {
            sum += node->get<double>();
        } else if (node->is_boolean()) {
            sum += node->get<bool>();
        }
    }
    return sum;
}

double TraverseDom(simdjson::dom::element root) {
    using simdjson::dom::element_type;
    double sum = 0;
    // Elements are small handles into the parser's buffers, cheap to keep by value but valid only
    // until that parser parses again or is destroyed.
    std::vector<simdjson::dom::element> stack{root};
    while (!stack.empty()) {
        simdjson::dom::element node = stack.back();
        stack.pop_back();
        switch (node.type()) {
            case element_type::OBJECT:
                for (auto field : simdjson::dom::object(node)) {
                    sum += static_cast<double>(field.key.size());
                    stack.push_back(field.value);
                }
                break;
            case element_type::ARRAY:
                for (simdjson::dom::element child : simdjson::dom::array(node)) stack.push_back(child);
                break;
            case element_type::STRING:
                sum += static_cast<double>(std::string_view(node).size());
                break;
            case element_type::INT64:
            case element_type::UINT64:
            case element_type::DOUBLE:
                sum += double(node);
                break;
            case element_type::BOOL:
                sum += bool(node);
                break;
            default:
                break;
        }
    }
    return sum;
}

// On-Demand reads values in text order, so its walk recurses (the reply is a few levels deep).
double TraverseOnDemand(simdjson::ondemand::value node) {
    using simdjson::ondemand::json_type;
    double sum = 0;
    switch (node.type()) {
        case json_type::object:
            for (auto field : node.get_object()) {
                // The name has to be read before the value, because the parser moves forward
                // through the text and the recursive call consumes the value.
                sum += static_cast<double>(std::string_view(field.unescaped_key()).size());
                sum += TraverseOnDemand(field.value());
            }
            break;
        case json_type::array:
            for (auto child : node.get_array()) sum += TraverseOnDemand(child.value());
            break;
        case json_type::string:
            sum += static_cast<double>(std::string_view(node.get_string()).size());
            break;
        case json_type::number:
            sum += double(node.get_double());
            break;
        case json_type::boolean:
            sum += bool(node.get_bool());
            break;
        default:
            break;
    }
    return sum;
}

// The field is the third in the generated text, ahead of the large sections. One lambda serves
// both the timed loop and the counted run, so time and memory describe the same work, including
// letting go of the tree.
void BM_Tree_LazyOneField(benchmark::State& state) {
    auto run = [] {
        JSONObjectPtr root = JSONObject::FromText(Reply(), false);
        benchmark::DoNotOptimize(root->GetField("server_time")->LongValue());
    };
    for (auto _ : state) run();
    ReportPeak(state, run);
}

void BM_Simdjson_OnDemandOneField(benchmark::State& state) {
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        // iterate indexes the structure of the whole text before a field is looked up, so even one
        // early field costs a pass over all of it.
        simdjson::ondemand::document doc = parser.iterate(PaddedReply());
        benchmark::DoNotOptimize(std::int64_t(doc["server_time"].get_int64()));
    }
    // The loop's parser already owns its buffers. A fresh one is used here, or their allocation
    // would be missing from the peak.
    ReportPeak(state, [] {
        simdjson::ondemand::parser fresh;
        simdjson::ondemand::document doc = fresh.iterate(PaddedReply());
        benchmark::DoNotOptimize(std::int64_t(doc["server_time"].get_int64()));
    });
}

void BM_Tree_FullTraversal(benchmark::State& state) {
    auto run = [] {
        JSONObjectPtr root = JSONObject::FromText(Reply(), false);
        benchmark::DoNotOptimize(TraverseTree(root));
    };
    for (auto _ : state) run();
    ReportPeak(state, run);
}

void BM_Nlohmann_Parse(benchmark::State& state) {
    auto run = [] {
        nlohmann::json root = nlohmann::json::parse(*Reply());
        benchmark::DoNotOptimize(root.size());
    };
    for (auto _ : state) run();
    ReportPeak(state, run);
}

// The counterpart of BM_Tree_FullTraversal; its difference from BM_Nlohmann_Parse is the cost of
// the walk.
void BM_Nlohmann_ParseAndTraverse(benchmark::State& state) {
    auto run = [] {
        nlohmann::json root = nlohmann::json::parse(*Reply());
        benchmark::DoNotOptimize(TraverseNlohmann(root));
    };
    for (auto _ : state) run();
    ReportPeak(state, run);
}

// simdjson reuses one parser's buffers from document to document, as it is meant to be used.
void BM_Simdjson_DomParse(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        auto error = parser.parse(PaddedReply()).get(root);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(root);
    }
    ReportPeak(state, [] {
        simdjson::dom::parser fresh;
        simdjson::dom::element root;
        auto error = fresh.parse(PaddedReply()).get(root);
        benchmark::DoNotOptimize(error);
    });
}

void BM_Simdjson_DomParseAndTraverse(benchmark::State& state) {
    simdjson::dom::parser parser;
    for (auto _ : state) benchmark::DoNotOptimize(TraverseDom(parser.parse(PaddedReply())));
    ReportPeak(state, [] {
        simdjson::dom::parser fresh;
        benchmark::DoNotOptimize(TraverseDom(fresh.parse(PaddedReply())));
    });
}

void BM_Simdjson_OnDemandTraverse(benchmark::State& state) {
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        simdjson::ondemand::document doc = parser.iterate(PaddedReply());
        // get_value works on a document whose root is an object or array, not a bare scalar; the
        // reply's root is an object.
        benchmark::DoNotOptimize(TraverseOnDemand(doc.get_value()));
    }
    ReportPeak(state, [] {
        simdjson::ondemand::parser fresh;
        simdjson::ondemand::document doc = fresh.iterate(PaddedReply());
        benchmark::DoNotOptimize(TraverseOnDemand(doc.get_value()));
    });
}

// Two flat objects of `names` names, half of the second's names new to the first; half of the
// shared ones hold objects, which merge level by level.
std::pair<std::string, std::string> MergeTexts(int names) {
    std::string left = "{";
    std::string right = "{";
    // With names = 8 the left text has name_0 to name_7 and the right one name_4 to name_11, so
    // name_4 to name_7 are shared. At name_4 the left holds {"a":1,"b":2} and the right {"c":3};
    // the other three hold numbers on both sides. The objects meet under one name only when names
    // / 2 is a multiple of 4.
    for (int i = 0; i < names; ++i) {
        const std::string value = i % 4 == 0 ? "{\"a\":1,\"b\":2}" : std::to_string(i);
        if (i) left += ',';
        left += "\"name_" + std::to_string(i) + "\":" + value;
        if (i) right += ',';
        right += "\"name_" + std::to_string(i + names / 2) + "\":" + (i % 4 == 0 ? "{\"c\":3}" : "7");
    }
    return {left + "}", right + "}"};
}

void BM_Tree_Merge(benchmark::State& state) {
    const auto [left, right] = MergeTexts(static_cast<int>(state.range(0)));
    const auto leftText = std::make_shared<const std::string>(left);
    const auto rightText = std::make_shared<const std::string>(right);
    for (auto _ : state) {
        // Merge changes its target, so both sides are read anew in each pass and the time includes
        // those two reads.
        JSONObjectPtr into = JSONObject::FromText(leftText, false);
        into->Merge(JSONObject::FromText(rightText, false));
        benchmark::DoNotOptimize(into->numChildren());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Nlohmann_Merge(benchmark::State& state) {
    const auto [left, right] = MergeTexts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json into = nlohmann::json::parse(left);
        // true merges the objects held under a shared name. Without it such a name would end as
        // {"c":3} and lose a and b.
        into.update(nlohmann::json::parse(right), true);
        benchmark::DoNotOptimize(into.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Each size is four times the one before, so a merge of linear cost takes about four times as long
// at each step. All are multiples of 8, as MergeTexts needs for its objects to meet.
BENCHMARK(BM_Tree_Merge)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nlohmann_Merge)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tree_LazyOneField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson_OnDemandOneField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tree_FullTraversal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nlohmann_ParseAndTraverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson_DomParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson_DomParseAndTraverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simdjson_OnDemandTraverse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
