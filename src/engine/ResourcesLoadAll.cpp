/*
 * Loads whole sets of sprites or sprite collections and keeps the decoded pictures of sprite
 * sheets. A sprite load parses the sheet's JSON, gets one texture for it, from the shared map if
 * it is already there, and cuts the listed rectangles from that texture. A collection load decodes
 * the folder's JSON files first and then lets a packed bundle replace or extend them. Unloading
 * works on the same map: it drops one sprite's sheet, or the entries whose only reference is the
 * map's own.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/AssetBundle.h"
#include "engine/AssetCodec.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/ResourcesSheets.h"

namespace engine {
namespace {

// Sheet textures by file, kept until unloaded so that two loads of one sheet share the picture.
std::map<std::string, TexturePtr>& SheetTextures() {
    static std::map<std::string, TexturePtr> textures;
    return textures;
}

// A file that does not open gives an empty string, not an error; the callers notice it when the
// parse or decode of that string fails.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

// A texture named by the sheet is shared through the map. A sheet with only a size gets a new
// zero-filled picture on each load, which never enters the map. Null means that neither way gave a
// texture.
TexturePtr SheetTexture(const std::filesystem::path& sheetFile, const nlohmann::json& doc) {
    if (auto name = doc.find("texture"); name != doc.end() && name->is_string()) {
        const std::filesystem::path file = sheetFile.parent_path() / name->get<std::string>();
        // Normalising lets two spellings of one path share an entry: "UI/../UI/Sheet.png" and
        // "UI/Sheet.png" have the same key.
        const std::string key = file.lexically_normal().string();
        auto& textures = SheetTextures();
        if (auto it = textures.find(key); it != textures.end()) return it->second;
        const std::string bytes = ReadFile(file);
        std::string error;
        TexturePtr texture = Texture2D::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), &error);
        // A failed decode is not stored, so the next load of the sheet tries the file again.
        if (!texture) {
            Log::Error("Sprite sheet texture '" + key + "' does not read: " + error);
            return nullptr;
        }
        texture->SetName(file.stem().string());
        textures.emplace(key, texture);
        return texture;
    }
    const auto size = doc.value("size", std::array<int, 2>{0, 0});
    // The limits are checked before the multiplication and the allocation below, so neither sees a
    // negative or oversized side.
    if (size[0] <= 0 || size[1] <= 0 || size[0] > Texture2D::kMaxSide || size[1] > Texture2D::kMaxSide)
        return nullptr;
    // Four bytes per pixel, widened before multiplying so that the product is not computed in int:
    // 64 by 32 gives 8192.
    const auto bytes = static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4;
    auto texture = std::make_shared<Texture2D>(size[0], size[1], std::vector<std::uint8_t>(bytes, 0));
    texture->SetName(sheetFile.stem().string());
    return texture;
}

}  // namespace

template <>
std::vector<std::shared_ptr<Sprite>> Resources::LoadAll<Sprite>(std::string_view path) {
    std::vector<std::shared_ptr<Sprite>> out;
    std::error_code ec;
    std::filesystem::path file = Paths::ResourcesDir() / std::filesystem::path(std::string(path));
    // The extension is added every time here, unlike in Load: the path must leave it out.
    file += ".json";
    if (!std::filesystem::is_regular_file(file, ec)) return out;
    const auto doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
    // This also catches a failed parse, since a discarded value is no object.
    if (!doc.is_object()) {
        Log::Error("Sprite sheet '" + std::string(path) + "' is not valid JSON");
        return out;
    }
    TexturePtr texture = SheetTexture(file, doc);
    if (!texture) {
        Log::Error("Sprite sheet '" + std::string(path) + "' has no texture");
        return out;
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_array()) return out;
    for (const nlohmann::json& item : *sprites) {
        // The try sits inside the loop so that a bad entry, such as one without "rect" or "name",
        // costs only itself and the remaining sprites still load.
        try {
            const auto rect = item.at("rect").get<std::array<float, 4>>();
            const auto pivot = item.value("pivot", std::array<float, 2>{0.5f, 0.5f});
            SpritePtr sprite =
                Sprite::Create(texture, Rect{rect[0], rect[1], rect[2], rect[3]}, Vector2{pivot[0], pivot[1]},
                               item.value("pixels_per_unit", Sprite::kDefaultPixelsPerUnit));
            if (!sprite) continue;
            sprite->SetName(item.at("name").get<std::string>());
            out.push_back(std::move(sprite));
        } catch (const std::exception& e) {
            Log::Error("Sprite sheet '" + std::string(path) + "': " + e.what());
        }
    }
    return out;
}

template <>
std::vector<std::shared_ptr<SpriteCollection>> Resources::LoadAll<SpriteCollection>(std::string_view path) {
    std::vector<std::shared_ptr<SpriteCollection>> out;
    std::error_code ec;
    const std::filesystem::path folder = Paths::ResourcesDir() / std::filesystem::path(std::string(path));
    std::vector<std::filesystem::path> files;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // throwing, and a packed bundle can still supply the collections.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes the result the same on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string error;
        auto asset = DecodeAsset(AssetType::SpriteCollection, file.stem().string(), ReadFile(file), error);
        auto collection = std::dynamic_pointer_cast<SpriteCollection>(asset);
        if (!collection) {
            Log::Error("Sprite collection '" + file.filename().string() + "' does not read: " + error);
            continue;
        }
        out.push_back(std::move(collection));
    }
    // The build packs the collections' pictures into <path>.bundle in the streaming folder: a
    // collection there takes the place of the description of the same name.
    const std::filesystem::path packed = Paths::StreamingAssetsDir() / (std::string(path) + ".bundle");
    // Having no packed bundle is a normal case: the collections read from the folder are returned
    // without a log entry.
    if (!std::filesystem::is_regular_file(packed, ec)) return out;
    std::string error;
    std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(packed, &error);
    if (!bundle) {
        Log::Error("Sprite collections '" + packed.filename().string() + "' do not read: " + error);
        return out;
    }
    for (const std::shared_ptr<Asset>& asset : bundle->LoadAllAssets(AssetType::SpriteCollection).value_or(
             std::vector<std::shared_ptr<Asset>>{})) {
        // The unchecked cast relies on the load above having asked for this asset type alone.
        auto collection = std::static_pointer_cast<SpriteCollection>(asset);
        // A match is replaced in place and a new name goes to the end: files a and b with packed b
        // and c give a, packed b, c. The name order of the files therefore does not extend to the
        // additions.
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const std::shared_ptr<SpriteCollection>& c) { return c->name == collection->name; });
        if (same != out.end()) {
            *same = std::move(collection);
        } else {
            out.push_back(std::move(collection));
        }
    }
    // The collections carry their pages' bytes: the bundle is not needed any more.
    bundle->Unload(false);
    return out;
}

void Resources::UnloadAsset(const Sprite& sprite) {
    auto& textures = SheetTextures();
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        // Compares the texture objects, not their names, so a sprite on a blank sheet matches no
        // entry and nothing happens.
        if (it->second == sprite.texture()) {
            textures.erase(it);
            return;
        }
    }
}

std::size_t Resources::loadedTextureCount() {
    return SheetTextures().size();
}

std::size_t detail::ReleaseUnusedSheetTextures() {
    // The map's own reference is the only one left: no sprite of the sheet is held.
    return std::erase_if(SheetTextures(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
