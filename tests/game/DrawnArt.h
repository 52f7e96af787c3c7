#pragma once
// The art a sprite draws with, as the display finds it: the sprite's own collection, else the
// collection the application says holds its name.
#include <optional>

#include "engine/SpriteCollection.h"
#include "engine/UiSpriteView.h"

namespace drawnart {

inline std::optional<engine::SpriteDefinition> Of(const engine::SpriteView& sprite) {
    if (const engine::SpriteDefinition* own = sprite.CurrentSprite()) return *own;
    if (sprite.HasCollection()) return std::nullopt;
    const engine::SpriteCollectionPtr named = engine::SpriteView::FindArtByName(sprite.spriteName());
    if (!named || named->IsDestroyed()) return std::nullopt;
    if (const engine::SpriteDefinition* found = named->Find(sprite.spriteName())) return *found;
    return std::nullopt;
}

}  // namespace drawnart
