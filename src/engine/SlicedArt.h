#pragma once
// A template's declaration that a sprite it stretches is sliced art: drawn nine-sliced to its
// rectangle, so that its borders keep their width however large the panel, frame or button.
#include "engine/UiSpriteView.h"

namespace engine {

inline SpriteView& Sliced(SpriteView& sprite) {
    sprite.SetSliced(true);
    return sprite;
}

}  // namespace engine
