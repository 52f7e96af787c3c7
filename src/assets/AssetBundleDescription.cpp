#include "assets/AssetBundleDescription.h"

#include <nlohmann/json.hpp>

#include "assets/IAssetBundleData.h"
#include "engine/AssetBundle.h"
#include "engine/PlatformNames.h"

namespace MeridaneGames::AssetBundle {

using engine::RuntimePlatform;

AssetBundleDescription::AssetBundleDescription(std::string name, HashMap hashes,
                                               std::set<std::string> dependencies)
    : _name(std::move(name)), _hashes(std::move(hashes)), _dependencies(std::move(dependencies)) {}

std::optional<std::string> AssetBundleDescription::FileName() const {
    return GetFileNameForPlatform(engine::Application::platform());
}

std::optional<std::string> AssetBundleDescription::GetFileNameForPlatform(RuntimePlatform platform) const {
    const RuntimePlatform normalized = NormalizePlatform(platform);
    auto hash = GetHashForPlatform(normalized);
    if (!hash) return std::nullopt;
    return BuildFileName(_name, normalized, *hash);
}

std::optional<engine::Hash128> AssetBundleDescription::Hash() const {
    return GetHashForPlatform(engine::Application::platform());
}

std::optional<engine::Hash128> AssetBundleDescription::GetHashForPlatform(RuntimePlatform platform) const {
    return Find(NormalizePlatform(platform));
}

std::optional<engine::Hash128> AssetBundleDescription::Find(RuntimePlatform platform) const {
    for (const auto& [p, hash] : _hashes) {
        if (p == platform) return hash;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetBundleDescription::EmbeddedPath() const {
    return AssetBundleNames::EmbeddedPath(_name);
}

std::string AssetBundleDescription::BuildFileName(std::string_view name, RuntimePlatform platform,
                                                  const engine::Hash128& hash) {
    return std::string(name) + "_" + std::string(engine::PlatformName(platform)) + "_" + hash.ToString() +
           std::string(engine::AssetBundle::kFileExtension);
}

RuntimePlatform AssetBundleDescription::NormalizePlatform(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
            return RuntimePlatform::OSXPlayer;
        case RuntimePlatform::WindowsEditor:
            return RuntimePlatform::WindowsPlayer;
        case RuntimePlatform::LinuxEditor:
            return RuntimePlatform::LinuxPlayer;
        default:
            return platform;
    }
}

RuntimePlatform AssetBundleDescription::NormalizedPlatform() {
    return NormalizePlatform(engine::Application::platform());
}

std::string AssetBundleDescription::ToString() const {
    return "{ Name = " + _name + " }";
}

bool operator==(const AssetBundleDescription& a, const AssetBundleDescription& b) {
    if (a._name != b._name || a._dependencies != b._dependencies) return false;
    if (a._hashes.size() != b._hashes.size()) return false;
    for (const auto& [platform, hash] : a._hashes) {
        if (b.Find(platform) != hash) return false;
    }
    return true;
}

std::size_t AssetBundleDescription::GetHashCode() const {
    // FNV-1a over the name, then over (running value, platform, hash) per platform in the
    // enumeration's order: stable across runs, unlike std::hash.
    auto mix = [](std::uint64_t value, std::uint8_t byte) { return (value ^ byte) * 1099511628211ull; };
    std::uint64_t code = 14695981039346656037ull;
    for (char c : _name) code = mix(code, static_cast<std::uint8_t>(c));
    for (RuntimePlatform platform : engine::kAllPlatforms) {
        auto hash = Find(platform);
        if (!hash) continue;
        std::uint64_t triple = 14695981039346656037ull;
        for (int i = 0; i < 8; ++i) triple = mix(triple, static_cast<std::uint8_t>(code >> (8 * i)));
        triple = mix(triple, static_cast<std::uint8_t>(platform));
        for (std::uint8_t b : hash->bytes) triple = mix(triple, b);
        code = triple;
    }
    return static_cast<std::size_t>(code);
}

void from_json(const nlohmann::json& j, AssetBundleDescription& value) {
    value = Json::AssetBundleDescriptionConverter::ReadJson(j);
}

void to_json(nlohmann::json& j, const AssetBundleDescription& value) {
    Json::AssetBundleDescriptionConverter::WriteJson(j, value);
}

}  // namespace MeridaneGames::AssetBundle

namespace MeridaneGames::AssetBundle::Json {

AssetBundleDescription AssetBundleDescriptionConverter::ReadJson(const nlohmann::json& json) {
    if (!json.is_object())
        throw JsonSerializationException("An asset bundle description is not a JSON object");
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) {
        throw JsonSerializationException("An asset bundle description has no name");
    }
    const std::string bundleName = name->get<std::string>();
    AssetBundleDescription::HashMap hashes;
    if (auto list = json.find("hashes"); list != json.end() && !list->is_null()) {
        if (!list->is_object())
            throw JsonSerializationException("The hashes of bundle " + bundleName + " are not an object");
        for (auto it = list->begin(); it != list->end(); ++it) {
            auto platform = engine::ParsePlatform(it.key());
            if (!platform)
                throw JsonSerializationException("Could not parse unknown asset bundle target " + it.key());
            const std::string text =
                it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
            const engine::Hash128 hash = engine::Hash128::Parse(text);
            if (!hash.isValid()) {
                throw JsonSerializationException("Invalid hash " + text + " found in bundle " + bundleName +
                                                 " for platform " + it.key());
            }
            for (const auto& [known, unused] : hashes) {
                if (known == *platform) {
                    throw JsonSerializationException(
                        "An item with the same key has already been added. Key: " + it.key());
                }
            }
            hashes.emplace_back(*platform, hash);
        }
    }
    std::set<std::string> dependencies;
    if (auto list = json.find("dependencies"); list != json.end() && !list->is_null()) {
        if (!list->is_array())
            throw JsonSerializationException("The dependencies of bundle " + bundleName + " are not a list");
        for (const nlohmann::json& item : *list) {
            if (!item.is_string())
                throw JsonSerializationException("A dependency of bundle " + bundleName + " is not a name");
            dependencies.insert(item.get<std::string>());
        }
    }
    return AssetBundleDescription(bundleName, std::move(hashes), std::move(dependencies));
}

void AssetBundleDescriptionConverter::WriteJson(nlohmann::json& json, const AssetBundleDescription& value) {
    json = nlohmann::json::object();
    json["name"] = value.Name();
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [platform, hash] : value.Hashes())
        members[std::string(engine::PlatformName(platform))] = hash.ToString();
    json["hashes"] = std::move(members);
    json["dependencies"] = value.Dependencies();
}

}  // namespace MeridaneGames::AssetBundle::Json
