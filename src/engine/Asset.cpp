#include "engine/Asset.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<AssetType, std::string_view>, 6> kTypeNames = {{
    {AssetType::Template, "Template"},
    {AssetType::SpriteCollection, "SpriteCollection"},
    {AssetType::SpriteAsset, "SpriteAsset"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Text, "Text"},
    {AssetType::Texture, "Texture"},
}};

}  // namespace

std::string_view AssetTypeName(AssetType type) {
    for (const auto& [value, name] : kTypeNames) {
        if (value == type) return name;
    }
    return "Unknown";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (const auto& [value, typeName] : kTypeNames) {
        if (typeName == name) return value;
    }
    return std::nullopt;
}

}  // namespace engine
