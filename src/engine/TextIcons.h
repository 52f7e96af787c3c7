#pragma once
// The text renderer's inline icons: the sprite asset from which texts take the icons they name
// inline, unless they name an asset of their own. Replaceable at run time (the game puts the
// bundle's icons in place of the built-in ones); none means texts show no inline icons.
#include <memory>

#include "engine/Asset.h"

namespace engine {

class TextIcons {
  public:
    static void SetDefaultSpriteAsset(std::shared_ptr<const SpriteAsset> asset);
    static const std::shared_ptr<const SpriteAsset>& DefaultSpriteAsset();
    // Whether the default asset has an icon of that name.
    static bool HasIcon(std::string_view name);
};

}  // namespace engine
