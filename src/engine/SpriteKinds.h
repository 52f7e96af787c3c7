#pragma once
// The toolkit's sprite kinds beside the plain sprite (SpriteView): a sliced sprite stretches its
// definition to a size in pixels and keeps the borders unstretched; a clipped sprite shows the part
// of its definition between the lower-left and the upper-right clip corners (fractions 0..1); a
// tiled sprite repeats its definition over a size in pixels and is rebuilt when its pattern changes.
#include <array>

#include "engine/UiSpriteView.h"
#include "engine/Vector.h"

namespace engine {

class SlicedSprite : public SpriteView {
  public:
    // In pixels (texels of the definition).
    Vector2 dimensions() const { return dimensions_; }
    void SetDimensions(Vector2 pixels);
    // Left, right, top, bottom, as fractions of the definition; the definition's own borders
    // unless set.
    std::array<float, 4> borders() const;
    void SetBorders(std::array<float, 4> borders);
    // The stretched size in world units.
    Rect GetBounds() const override;

  protected:
    std::string DescribeKind() const override;

  private:
    Vector2 dimensions_;
    std::array<float, 4> borders_{0, 0, 0, 0};
    bool bordersSet_ = false;
};

class ClippedSprite : public SpriteView {
  public:
    Vector2 clipBottomLeft() const { return clipBottomLeft_; }
    Vector2 clipTopRight() const { return clipTopRight_; }
    // Each coordinate clamped to 0..1.
    void SetClipBottomLeft(Vector2 corner);
    void SetClipTopRight(Vector2 corner);
    // The part of the definition's bounds that is shown.
    Rect GetBounds() const override;

  protected:
    std::string DescribeKind() const override;

  private:
    Vector2 clipBottomLeft_{0, 0};
    Vector2 clipTopRight_{1, 1};
};

class TiledSprite : public SpriteView {
  public:
    Vector2 dimensions() const { return dimensions_; }
    void SetDimensions(Vector2 pixels);
    // Remakes the tiles from the current definition and size.
    void Build();
    int buildCount() const { return buildCount_; }
    // Whole tiles across and down after the last Build (a partial tile counts).
    std::array<int, 2> tiles() const { return tiles_; }
    Rect GetBounds() const override;

  protected:
    std::string DescribeKind() const override;

  private:
    Vector2 dimensions_;
    std::array<int, 2> tiles_{0, 0};
    int buildCount_ = 0;
};

}  // namespace engine
