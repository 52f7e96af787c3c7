/*
 * Gives each sprite kind its bounds and its describing text. Sliced and tiled sprites turn a pixel
 * size into world units through the current definition, while a clipped sprite cuts down the plain
 * sprite's bounds. Setters bring their input into range, so the bounds code can rely on sizes of
 * at least 0 and fractions within 0 to 1.
 */
#include "engine/SpriteKinds.h"

#include <algorithm>
#include <cmath>

#include "engine/UiTree.h"

namespace engine {
namespace {

float Clamp01(float v) {
    // NaN is handled first because clamp would pass it through.
    return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}

// A size in pixels of the definition, in world units, placed on the origin by the definition's
// pivot (as the plain sprite's bounds are).
Rect PixelBounds(const SpriteDefinition* definition, Vector2 pixels) {
    // With 200 by 100 pixels at 0.01 and a centred pivot, the result is x -1, y -0.5, width 2,
    // height 1.
    if (!definition) return {};
    const float w = pixels.x * definition->texelWidth;
    const float h = pixels.y * definition->texelWidth;
    return {-definition->pivot.x * w, -definition->pivot.y * h, w, h};
}

std::string Pair(Vector2 v) {
    return UiTree::Number(v.x) + "x" + UiTree::Number(v.y);
}

}  // namespace

void SlicedSprite::SetDimensions(Vector2 pixels) {
    // The 0 comes first on purpose: std::max returns its first argument when the comparison fails,
    // so NaN becomes 0 as well.
    dimensions_ = {std::max(0.0f, pixels.x), std::max(0.0f, pixels.y)};
}

std::array<float, 4> SlicedSprite::borders() const {
    if (bordersSet_) return borders_;
    // Read on each call, so the borders follow a change of sprite until SetBorders fixes them.
    const SpriteDefinition* definition = CurrentSprite();
    return definition ? definition->borders : borders_;
}

void SlicedSprite::SetBorders(std::array<float, 4> borders) {
    for (float& b : borders) b = Clamp01(b);
    borders_ = borders;
    bordersSet_ = true;
}

Rect SlicedSprite::GetBounds() const {
    return PixelBounds(CurrentSprite(), dimensions_);
}

std::string SlicedSprite::DescribeKind() const {
    return " sliced " + Pair(dimensions_);
}

void ClippedSprite::SetClipBottomLeft(Vector2 corner) {
    clipBottomLeft_ = {Clamp01(corner.x), Clamp01(corner.y)};
}

void ClippedSprite::SetClipTopRight(Vector2 corner) {
    clipTopRight_ = {Clamp01(corner.x), Clamp01(corner.y)};
}

Rect ClippedSprite::GetBounds() const {
    const Rect full = SpriteView::GetBounds();
    const float x0 = full.x + full.width * clipBottomLeft_.x;
    const float y0 = full.y + full.height * clipBottomLeft_.y;
    // Crossed corners give an empty rectangle, not a negative one: from 0.6 to 0.4 the right edge
    // is taken at 0.6 and the width is 0.
    const float x1 = full.x + full.width * std::max(clipTopRight_.x, clipBottomLeft_.x);
    const float y1 = full.y + full.height * std::max(clipTopRight_.y, clipBottomLeft_.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string ClippedSprite::DescribeKind() const {
    return " clipped to " + Pair(clipTopRight_);
}

void TiledSprite::SetDimensions(Vector2 pixels) {
    dimensions_ = {std::max(0.0f, pixels.x), std::max(0.0f, pixels.y)};
}

// The only place the tiles are computed; after a new size or sprite, the old counts stay until
// this is called.
void TiledSprite::Build() {
    ++buildCount_;
    const SpriteDefinition* definition = CurrentSprite();
    // Also keeps the divisions below from dividing by 0.
    if (!definition || definition->width <= 0 || definition->height <= 0) {
        tiles_ = {0, 0};
        return;
    }
    // 150 pixels over a 64-texel definition is 2.34, so 3 tiles.
    tiles_ = {static_cast<int>(std::ceil(dimensions_.x / static_cast<float>(definition->width))),
              static_cast<int>(std::ceil(dimensions_.y / static_cast<float>(definition->height)))};
}

Rect TiledSprite::GetBounds() const {
    return PixelBounds(CurrentSprite(), dimensions_);
}

std::string TiledSprite::DescribeKind() const {
    return " tiled " + Pair(dimensions_);
}

}  // namespace engine
