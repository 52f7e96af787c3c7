#pragma once
// One JSON tree read from text: the shared text with its bracket index, the arena its nodes live
// in, and the root. Every node of the tree is handed out sharing the tree's ownership, so one
// control block serves them all and any node held keeps the whole tree alive.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/JSONArena.h"
#include "net/JSONObject.h"
#include "net/JSONSource.h"

namespace VyxCore::Data {

// The children of an OBJECT or ARRAY read from text: this header, then `count` nodes.
struct JSONBlock {
    JSONTree* tree;
    std::uint32_t count;
    JSONObject* nodes() { return reinterpret_cast<JSONObject*>(this + 1); }
};

// The unescaped value of a STRING read from text: this header, then `size` characters.
struct JSONEscaped {
    JSONTree* tree;
    std::uint32_t size;
    std::string_view view() const { return std::string_view(reinterpret_cast<const char*>(this + 1), size); }
};

struct JSONTree {
    // One child found by a scan, before its block is made.
    struct Scanned {
        const char* src;
        std::uint32_t len;
        std::uint32_t nameLen;
    };

    explicit JSONTree(std::shared_ptr<const std::string> text);
    ~JSONTree();
    JSONTree(const JSONTree&) = delete;
    JSONTree& operator=(const JSONTree&) = delete;

    static std::shared_ptr<JSONTree> Make(std::shared_ptr<const std::string> text);
    std::shared_ptr<JSONTree> Owner() const { return self.lock(); }
    JSONBlock* NewBlock(std::uint32_t count);
    JSONEscaped* NewEscaped(std::string_view value);

    JSONSource source;
    JSONArena arena;
    std::weak_ptr<JSONTree> self;
    JSONObject root;
    // Nodes of this tree that moved to the full form; their extra state goes with the tree.
    std::vector<JSONObject*> extended;
    // keys() lists of objects read from text, made at the first call.
    std::unordered_map<const JSONObject*, std::vector<std::string_view>> keyLists;
    std::vector<Scanned> scratch;
};

}  // namespace VyxCore::Data
