/*
 * Holds one process-wide sprite asset, empty until set, and answers name lookups against it.
 */
#include "engine/TextIcons.h"

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<const SpriteAsset>& Current() {
    static std::shared_ptr<const SpriteAsset> current;
    return current;
}

}  // namespace

void TextIcons::SetDefaultSpriteAsset(std::shared_ptr<const SpriteAsset> asset) {
    Current() = std::move(asset);
}

const std::shared_ptr<const SpriteAsset>& TextIcons::DefaultSpriteAsset() {
    return Current();
}

// False while no asset is set; otherwise a linear search for exactly that name.
bool TextIcons::HasIcon(std::string_view name) {
    const auto& asset = Current();
    return asset && std::find(asset->sprites.begin(), asset->sprites.end(), name) != asset->sprites.end();
}

}  // namespace engine
