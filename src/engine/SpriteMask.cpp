/*
 * Stores no visibility of its own: showing or hiding the mask switches its whole game object, and
 * the description falls back to "none" without a sprite.
 */
#include "engine/SpriteMask.h"

#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/UiTree.h"

namespace engine {

bool SpriteMask::shown() const {
    return gameObject().activeSelf();
}

void SpriteMask::SetShown(bool shown) {
    gameObject().SetActive(shown);
}

std::string SpriteMask::Describe() const {
    return "SpriteMask " + (sprite_ ? UiTree::Quote(sprite_->name()) : std::string("none")) + " " +
           UiTree::Number(width_);
}

}  // namespace engine
