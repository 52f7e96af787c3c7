/*
 * Chooses sprites by name from a sprite's own collection and fits a sprite to a size through its
 * object's local scale. Both ways of choosing look names up before switching, but only the list
 * form can leave the sprite unchanged.
 */
#include "core/SpriteUtils.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"

namespace Quobbly::Utils {

void SpriteUtils::SetSprite(engine::SpriteView& sprite, std::string_view name, std::string_view defaultName) {
    const engine::SpriteCollectionPtr collection = sprite.collection();
    if (collection && collection->Find(name)) {
        sprite.SetSprite(collection, name);
    } else {
        sprite.SetSprite(collection, defaultName);
    }
}

void SpriteUtils::SetSprite(engine::SpriteView& sprite, const std::vector<std::string>& names) {
    const engine::SpriteCollectionPtr collection = sprite.collection();
    if (!collection) return;
    for (const std::string& name : names) {
        if (collection->Find(name)) {
            sprite.SetSprite(collection, name);
            return;
        }
    }
}

void SpriteUtils::AdjustSpriteToTargetSize(engine::SpriteView& sprite, float targetSize) {
    // The bounds at unit scale: the object's current scale does not enter.
    const engine::Rect bounds = sprite.GetBounds();
    const float larger = std::max(bounds.width, bounds.height);
    // Written as a negation so that a NaN size is turned away along with zero.
    if (!(larger > 0)) return;
    const float scale = targetSize / larger;
    // Bounds of 200x50 with a target of 100 give the scale 0.5, hence 100x25.
    sprite.transform().SetLocalScale({scale, scale, 1});
}

}  // namespace Quobbly::Utils
