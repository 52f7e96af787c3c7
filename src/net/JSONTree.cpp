#include "net/JSONTree.h"

#include <cstring>
#include <new>

namespace VyxCore::Data {

JSONTree::JSONTree(std::shared_ptr<const std::string> text)
    : root(text ? text->data() : nullptr, text ? static_cast<std::uint32_t>(text->size()) : 0, 0, this) {
    source.text = std::move(text);
}

JSONTree::~JSONTree() {
    for (JSONObject* node : extended) node->DropExtra();
}

std::shared_ptr<JSONTree> JSONTree::Make(std::shared_ptr<const std::string> text) {
    auto tree = std::make_shared<JSONTree>(std::move(text));
    tree->self = tree;
    return tree;
}

JSONBlock* JSONTree::NewBlock(std::uint32_t count) {
    void* at = arena.Allocate(sizeof(JSONBlock) + std::size_t{count} * sizeof(JSONObject));
    return new (at) JSONBlock{this, count};
}

JSONEscaped* JSONTree::NewEscaped(std::string_view value) {
    void* at = arena.Allocate(sizeof(JSONEscaped) + value.size());
    auto* escaped = new (at) JSONEscaped{this, static_cast<std::uint32_t>(value.size())};
    if (!value.empty()) std::memcpy(escaped + 1, value.data(), value.size());
    return escaped;
}

}  // namespace VyxCore::Data
