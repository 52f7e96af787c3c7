#pragma once
// The art a sprite draws with, as the display finds it: the sprite's own collection, else the
// collection the application says holds its name.
#include <optional>
#include <string>

#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/Screen.h"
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

// Draws the screen as a picture would and names the sprites it drew without art, one space apart.
inline std::string MissingAfterDrawing() {
    engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
    engine::Display::Draw(painter);
    std::string names;
    for (const std::string& n : engine::Display::LastMissingArt().names) names += n + " ";
    return names;
}

}  // namespace drawnart
