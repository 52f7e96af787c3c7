#pragma once
// Sprite selection on the sprite toolkit's sprites.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteView;
}

namespace Quobbly::Utils {

class SpriteUtils {
  public:
    // The named sprite of the sprite's own collection, or the default name when the collection has
    // no sprite of that name.
    static void SetSprite(engine::SpriteView& sprite, std::string_view name, std::string_view defaultName);
    // The first name of the list that the collection has; nothing changes when it has none.
    static void SetSprite(engine::SpriteView& sprite, const std::vector<std::string>& names);
    // Scales the sprite's object uniformly so that the larger side of its bounds becomes the target
    // size; the depth scale becomes 1. A sprite with empty bounds is left alone.
    static void AdjustSpriteToTargetSize(engine::SpriteView& sprite, float targetSize);
};

}  // namespace Quobbly::Utils
