#pragma once
// Resources built into the application (the resources folder beside the binary, see Paths). A path
// is relative to that folder and may leave out the file extension ("Config/Setup" finds
// "Config/Setup.json"). A missing or unreadable resource gives none.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Asset.h"

namespace engine {

struct JsonAsset {
    std::string name;
    nlohmann::json document;
};

class Resources {
  public:
    // T is TextAsset (named after the file without its extension) or JsonAsset. A JSON file that does not
    // parse logs an error and gives none.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);
    static bool Exists(std::string_view path);
};

template <>
std::shared_ptr<const TextAsset> Resources::Load<TextAsset>(std::string_view path);
template <>
std::shared_ptr<const JsonAsset> Resources::Load<JsonAsset>(std::string_view path);

}  // namespace engine
