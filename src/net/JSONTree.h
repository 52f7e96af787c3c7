#pragma once
// One JSON tree read from text: the shared text, the arena its nodes live in, and the root.
// Every node of the tree is handed out sharing the tree's ownership, so one control block serves
// them all and any node held keeps the whole tree alive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/JSONArena.h"
#include "net/JSONObject.h"

namespace VyxCore::Data {

// The children of an OBJECT or ARRAY read from text: this header, then `count` nodes; or, for
// more than kInlineNodes children, pages of nodes listed in the block's side record.
struct JSONBlock {
    static constexpr std::uint32_t kInlineNodes = 1024;
    static constexpr std::uint32_t kPageShift = 10;
    static constexpr std::uint32_t kPageNodes = 1u << kPageShift;

    std::uint32_t count;
    // 0, or 1 + the index of the block's side record in its tree.
    std::uint32_t side;
    JSONObject* inlineNodes() { return reinterpret_cast<JSONObject*>(this + 1); }
};

static_assert(sizeof(JSONBlock) + JSONBlock::kInlineNodes * sizeof(JSONObject) <= JSONArena::kRegionCapacity);

// What few blocks need: the pages of a large one, the name index of an object with many names.
struct JSONBlockSide {
    std::vector<JSONObject*> pages;
    // Open addressing over the names, each slot 1 + a child's index (0: empty). Only the first
    // child of each name is entered, so a lookup finds what a scan from the front finds.
    std::vector<std::uint32_t> names;
};

// Defined with the scanner.
void ReleaseScanLists();
// The scans take 64 bytes at a time with the processor's widest instructions where it has them.
// Tests switch to the narrow ones (wide false) to read the same texts with both; gives whether
// the wide ones are in use.
bool UseWideScanKernels(bool wide);

struct JSONTree {
    explicit JSONTree(std::shared_ptr<const std::string> text);
    ~JSONTree();
    JSONTree(const JSONTree&) = delete;
    JSONTree& operator=(const JSONTree&) = delete;

    static std::shared_ptr<JSONTree> Make(std::shared_ptr<const std::string> text);
    // Frees what this thread keeps for its next trees (arena regions, the scanner's lists).
    static void ReleaseKeptMemory();
    std::shared_ptr<JSONTree> Owner() const { return self.lock(); }
    // A number no other tree of this process has (lookups keep what they learnt of a tree by it).
    static std::uint64_t NextSerial();

    // A block of `count` nodes, not yet constructed.
    JSONArena::Ref NewBlock(std::uint32_t count);
    JSONBlock* BlockAt(JSONArena::Ref ref) const { return arena.As<JSONBlock>(ref); }
    JSONObject* Node(JSONBlock* block, std::size_t index) const {
        if (block->count <= JSONBlock::kInlineNodes) return block->inlineNodes() + index;
        return sides[block->side - 1].pages[index >> JSONBlock::kPageShift] +
               (index & (JSONBlock::kPageNodes - 1));
    }
    JSONBlockSide& SideOf(JSONBlock* block);

    // The unescaped value of a STRING: its length, then its characters.
    JSONArena::Ref NewEscaped(std::string_view value);
    std::string_view Escaped(JSONArena::Ref ref) const {
        const auto* size = arena.As<std::uint32_t>(ref);
        return std::string_view(reinterpret_cast<const char*>(size + 1), *size);
    }

    std::shared_ptr<const std::string> text;
    JSONArena arena;
    std::weak_ptr<JSONTree> self;
    const std::uint64_t serial = NextSerial();
    JSONObject* root;
    // Nodes of this tree that moved to the full form; their extra state goes with the tree.
    std::vector<JSONObject*> extended;
    // keys() lists of objects read from text, made at the first call.
    std::unordered_map<const JSONObject*, std::vector<std::string_view>> keyLists;
    // Numbers that no 32-bit form holds exactly.
    std::vector<double> numbers;
    std::vector<JSONBlockSide> sides;
    // The stops the reply's own scan found while passing over a large nested value, by the
    // value's offset: its own scan takes them instead of finding them again, and drops them.
    struct RecordedStops {
        std::uint32_t at;
        std::vector<std::uint64_t> words;
        // Where the scan is after the last word: passed over by a backslash, inside a string.
        std::uint64_t escapeCarry;
        std::uint64_t stringCarry;
    };
    std::vector<RecordedStops> recordedStops;
};

}  // namespace VyxCore::Data
