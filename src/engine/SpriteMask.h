#pragma once
// A sprite mask: the sprites drawn inside it show only where its own sprite is opaque. It is shown
// while its object is active; its sprite may be none (then it masks nothing out). The width (world
// units) stretches the mask along x for masks that grow, as a timer bar's does.
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class Sprite;

class SpriteMask : public Component {
  public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float width() const { return width_; }
    // Negative widths count as 0.
    void SetWidth(float width) { width_ = width < 0 ? 0 : width; }
    bool shown() const;
    void SetShown(bool shown);
    // "SpriteMask <sprite name or none> <width>".
    std::string Describe() const;

  private:
    std::shared_ptr<Sprite> sprite_;
    float width_ = 1;
};

}  // namespace engine
