/*
 * Keeps one process-wide array of 32 layer names, filled on first use, and answers lookups and
 * mask building from it.
 */
#include "engine/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, 32>& Table() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[LayerMask::kDefault] = "Default";
        t[LayerMask::kUI] = "UI";
        return t;
    }();
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < 32; ++i)
        if (table[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Table()[layer] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Table()[layer] = std::move(name);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // An unknown name gives -1, which Bit turns into 0; "Default" and "UI" give 1 | 32 = 33.
    for (std::string_view name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

}  // namespace engine
