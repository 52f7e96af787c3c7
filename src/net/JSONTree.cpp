/*
 * Sets up the storage of one tree and hands out its pieces as arena references: child blocks,
 * unescaped strings and, for blocks that need them, side records. The root is built with the tree,
 * while Make adds the self reference that Owner locks.
 */
#include "net/JSONTree.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace VyxCore::Data {

namespace {

// A tree's structure takes about one and a half times its text; the arena starts near that.
std::size_t ExpectedBytes(const std::shared_ptr<const std::string>& text) {
    return text ? text->size() + text->size() / 2 : 0;
}

}  // namespace

// The arena's initialisers read the member `text`, so it must stay declared before `arena`.
JSONTree::JSONTree(std::shared_ptr<const std::string> source)
    : text(std::move(source)),
      arena(this, text ? text->data() : nullptr, text ? text->size() : 0, ExpectedBytes(text)) {
    void* at = arena.Resolve(arena.Allocate(sizeof(JSONObject)));
    root = new (at) JSONObject(0, text ? static_cast<std::uint32_t>(text->size()) : 0, 0);
}

JSONTree::~JSONTree() {
    // Runs while the arena still exists, since the nodes lie in it.
    for (JSONObject* node : extended) node->ReleaseExtra();
}

std::shared_ptr<JSONTree> JSONTree::Make(std::shared_ptr<const std::string> text) {
    auto tree = std::make_shared<JSONTree>(std::move(text));
    // Weak, because a shared reference to itself would keep the tree alive forever.
    tree->self = tree;
    return tree;
}

void JSONTree::ReleaseKeptMemory() {
    JSONArena::ReleaseKept();
    ReleaseScanLists();
}

JSONArena::Ref JSONTree::NewBlock(std::uint32_t count) {
    if (count <= JSONBlock::kInlineNodes) {
        JSONArena::Ref ref = arena.Allocate(sizeof(JSONBlock) + std::size_t{count} * sizeof(JSONObject));
        new (arena.Resolve(ref)) JSONBlock{count, 0};
        return ref;
    }
    JSONArena::Ref ref = arena.Allocate(sizeof(JSONBlock));
    auto* block = new (arena.Resolve(ref)) JSONBlock{count, 0};
    JSONBlockSide& side = SideOf(block);
    // 2500 children take pages of 1024, 1024 and 452 nodes, which Node finds by index >> 10.
    for (std::uint32_t done = 0; done < count; done += JSONBlock::kPageNodes) {
        const std::size_t nodes = std::min<std::size_t>(JSONBlock::kPageNodes, count - done);
        side.pages.push_back(arena.As<JSONObject>(arena.Allocate(nodes * sizeof(JSONObject))));
    }
    return ref;
}

// The returned reference holds only until another block gets its side record, as `sides` may then
// reallocate.
JSONBlockSide& JSONTree::SideOf(JSONBlock* block) {
    if (block->side == 0) {
        sides.emplace_back();
        block->side = static_cast<std::uint32_t>(sides.size());
    }
    return sides[block->side - 1];
}

JSONArena::Ref JSONTree::NewEscaped(std::string_view value) {
    JSONArena::Ref ref = arena.Allocate(sizeof(std::uint32_t) + value.size());
    auto* size = arena.As<std::uint32_t>(ref);
    *size = static_cast<std::uint32_t>(value.size());
    if (!value.empty()) std::memcpy(size + 1, value.data(), value.size());
    return ref;
}

}  // namespace VyxCore::Data
