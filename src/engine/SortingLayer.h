#pragma once
// The project's table of sorting layers: renderers and texts are drawn layer by layer in the
// table's order (the first at the bottom), and by their sorting order within a layer. "Default"
// (id 0) is always there; the project adds its own layers above it. Ids stay the same when layers
// are added; an unknown name reads as the default layer.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayerInfo {
    int id = 0;
    std::string name;
};

class SortingLayer {
  public:
    static constexpr int kDefaultId = 0;
    static constexpr const char* kDefaultName = "Default";

    // The id of the named layer; 0 (the default layer) for a name the table does not hold.
    static int NameToID(std::string_view name);
    // Empty for an id the table does not hold.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The layer's place in the drawing order (0 at the bottom); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    // Adds a layer on top of the others and gives its id (the existing id for a known name).
    static int Add(std::string name);
    // Every layer, bottom first.
    static std::vector<SortingLayerInfo> layers();
};

}  // namespace engine
