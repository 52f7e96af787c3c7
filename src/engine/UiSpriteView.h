#pragma once
// A sprite element: the sprite's name, a tint, a fill amount (0..1, for radial or bar fills), and
// whether it is drawn nine-sliced to its rectangle or mirrored horizontally. A full-screen dimmer
// is a SpriteView made a raycast target, so it swallows taps meant for what lies below.
#include <string>

#include "engine/UiColor.h"
#include "engine/UiWidget.h"

namespace engine {

class SpriteView : public Widget {
  public:
    SpriteView() = default;
    explicit SpriteView(std::string spriteName) : spriteName_(std::move(spriteName)) {}

    const std::string& spriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN reads as 0).
    void SetFillAmount(float amount);
    bool sliced() const { return sliced_; }
    void SetSliced(bool sliced) { sliced_ = sliced; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    std::string Describe() const override;

  private:
    std::string spriteName_;
    Color color_;
    float fillAmount_ = 1;
    bool sliced_ = false;
    bool flipX_ = false;
};

}  // namespace engine
