#pragma once
// Resources built into the application (the resources folder beside the binary, see Paths). A path
// is relative to that folder and may leave out the file extension ("Config/Setup" finds
// "Config/Setup.json"). A missing or unreadable resource gives none.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/SpriteCollection.h"
#include "engine/Task.h"
#include "engine/Texture.h"

namespace engine {

struct JsonAsset {
    std::string name;
    nlohmann::json document;
};

class Resources {
  public:
    // T is TextAsset (named after the file without its extension), JsonAsset, or SpriteAsset (a JSON
    // file as bundles write one, engine/AssetCodec.h). A JSON file that does not parse logs an error
    // and gives none.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path);
    static bool Exists(std::string_view path);
    // Lets go of the loaded engine assets that nothing references any more (decoded bundle assets
    // nobody holds), in the task stage of the next frame; the operation is done then.
    static AsyncOperation UnloadUnusedAssets();

    // Every object of type T at the path: for Sprite, the sprites of the sprite sheet described by
    // the JSON file at the path, {"texture": "Sheet.png", "sprites": [{"name": "a", "rect": [x, y, w, h],
    // "pivot": [0.5, 0.5]}]} (the texture relative to that file; or "size": [w, h] for a blank one);
    // for SpriteCollection, the collections of the folder at the path, one JSON document each (in the
    // bundles' form, engine/AssetCodec.h), named after the file, in name order. Empty when nothing
    // is there; what does not read is logged and left out.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path);
    // Frees what the resources keep of a loaded sprite (its sheet's texture); the sprite itself
    // stays with its holders.
    static void UnloadAsset(const Sprite& sprite);
    // Sheet textures the resources keep (diagnostics).
    static std::size_t loadedTextureCount();
};

template <>
std::shared_ptr<const TextAsset> Resources::Load<TextAsset>(std::string_view path);
template <>
std::shared_ptr<const JsonAsset> Resources::Load<JsonAsset>(std::string_view path);
template <>
std::shared_ptr<const SpriteAsset> Resources::Load<SpriteAsset>(std::string_view path);
template <>
std::vector<std::shared_ptr<Sprite>> Resources::LoadAll<Sprite>(std::string_view path);
template <>
std::vector<std::shared_ptr<SpriteCollection>> Resources::LoadAll<SpriteCollection>(std::string_view path);

}  // namespace engine
