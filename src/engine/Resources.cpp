/*
 * Finds files under the resources folder and turns them into text, JSON or sprite assets. The JSON
 * and sprite loads build on the text load, which resolves the path and reads the file whole, so a
 * file that is not there gives null without a log entry while content that does not decode is
 * logged. Loaded assets are not kept here: each call reads the disk again.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/AssetBundle.h"
#include "engine/AssetCodec.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ResourcesSheets.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> Resolve(std::string_view path) {
    std::error_code ec;
    std::filesystem::path base = Paths::ResourcesDir() / std::filesystem::path(std::string(path));
    // An exact file name wins; otherwise the extensions are tried in the listed order, so with
    // Setup.json and Setup.txt side by side "Setup" gives the JSON file.
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".json", ".txt", ".bytes", ".text"}) {
        auto candidate = base;
        // Appends to the last name instead of replacing an extension: "v1.2" is tried as
        // "v1.2.json".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

Task<void> UnloadLater() {
    co_await NextFrame{};
    for (const auto& bundle : AssetBundle::AllLoadedAssetBundles()) bundle->ReleaseUnreferencedAssets();
    detail::ReleaseUnusedSheetTextures();
}

}  // namespace

AsyncOperation Resources::UnloadUnusedAssets() {
    return AsyncOperation(UnloadLater());
}

bool Resources::Exists(std::string_view path) {
    return Resolve(path).has_value();
}

template <>
std::shared_ptr<const TextAsset> Resources::Load<TextAsset>(std::string_view path) {
    auto file = Resolve(path);
    if (!file) return nullptr;
    auto text = ReadAll(*file);
    if (!text) return nullptr;
    auto asset = std::make_shared<TextAsset>();
    asset->name = file->stem().string();
    asset->text = std::move(*text);
    return asset;
}

template <>
std::shared_ptr<const JsonAsset> Resources::Load<JsonAsset>(std::string_view path) {
    auto text = Load<TextAsset>(path);
    if (!text) return nullptr;
    // With exceptions off, a parse error comes back as a discarded value.
    auto doc = nlohmann::json::parse(text->text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Resource '" + std::string(path) + "' is not valid JSON");
        return nullptr;
    }
    auto asset = std::make_shared<JsonAsset>();
    asset->name = text->name;
    asset->document = std::move(doc);
    return asset;
}

template <>
std::shared_ptr<const SpriteAsset> Resources::Load<SpriteAsset>(std::string_view path) {
    auto text = Load<TextAsset>(path);
    if (!text) return nullptr;
    std::string error;
    // The cast gives null both for a failed decode and for an asset of another type, so one test
    // covers the two.
    auto asset = std::dynamic_pointer_cast<SpriteAsset>(
        DecodeAsset(AssetType::SpriteAsset, text->name, text->text, error));
    if (!asset) Log::Error("Resource '" + std::string(path) + "' is not a sprite asset: " + error);
    return asset;
}

}  // namespace engine
