/*
 * Keeps one process-wide table of layers that is only ever appended to, so a layer's id, its index
 * and its drawing order agree.
 */
#include "engine/SortingLayer.h"

namespace engine {
namespace {

// Bottom first; a layer's id is its place in the order it was added.
std::vector<SortingLayerInfo>& Table() {
    // Built on the first call, so the default layer is there before any lookup.
    static std::vector<SortingLayerInfo> table{{SortingLayer::kDefaultId, SortingLayer::kDefaultName}};
    return table;
}

}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : Table())
        if (layer.name == name) return layer.id;
    return kDefaultId;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& layer : Table())
        if (layer.id == id) return layer.name;
    return {};
}

bool SortingLayer::IsValid(int id) {
    for (const auto& layer : Table())
        if (layer.id == id) return true;
    return false;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return static_cast<int>(i);
    // Same answer as for the default layer; IsValid tells the two apart.
    return 0;
}

int SortingLayer::Add(std::string name) {
    if (name.empty()) return kDefaultId;
    auto& table = Table();
    for (const auto& layer : table)
        if (layer.name == name) return layer.id;
    // The size before the append is the new index: with only the default layer present, the first
    // added layer gets 1, the next 2.
    const int id = static_cast<int>(table.size());
    table.push_back({id, std::move(name)});
    return id;
}

std::vector<SortingLayerInfo> SortingLayer::layers() {
    return Table();
}

}  // namespace engine
