#pragma once
// Where an effect strip puts its icons: the margin that anchors the row, the scale that fits it.
namespace stripmath {

enum class Anchor { Right = 0, Center = 1, Left = 2 };

// The container margin that puts `count` icons `width` wide left of (Right) or around (Center) the
// strip's origin; 0 for Left. Divided by the strip's own x scale when that is not 0.
inline float Margin(Anchor anchor, float width, int count, float stripScaleX) {
    if (anchor == Anchor::Left || count <= 0) return 0;
    float margin = (anchor == Anchor::Center ? -0.5f : -1.0f) * width * static_cast<float>(count);
    if (stripScaleX != 0) margin /= stripScaleX;
    return margin;
}

// The scale that fits `count` icons `width` wide into `containerWidth`; 1 when they fit.
inline float OverflowScale(float containerWidth, float width, int count) {
    const float needed = width * static_cast<float>(count);
    return count > 0 && containerWidth < needed ? containerWidth / needed : 1.0f;
}

}  // namespace stripmath
