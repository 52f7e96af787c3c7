#pragma once
// The project's table of render layers (32 numbered layers, some named, as an editor's project
// settings hold them). Objects carry a layer number; cameras draw and UI cameras take touches by
// masks of layers.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    // -1 for a name the table does not hold.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    // Names a layer (0..31) of the table; an empty name clears it.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }
};

}  // namespace engine
