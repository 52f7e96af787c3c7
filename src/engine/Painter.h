#pragma once
// The drawing interface between the scene and a drawing back end (CairoPainter draws into an image):
// the display hands it rectangles, texture regions and laid-out texts in an object's own space, with
// the transform from that space to the picture's pixels (y down). Clips and transforms are scoped by
// Save and Restore; a clip intersects the clips already set.
#include <cmath>

#include "engine/Texture.h"
#include "engine/TextLayout.h"
#include "engine/UiColor.h"
#include "engine/Vector.h"

namespace engine {

// x' = xx·x + xy·y + x0, y' = yx·x + yy·y + y0.
struct Affine {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Affine RotateDegrees(double degrees) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const double c = std::cos(r), s = std::sin(r);
        return {c, s, -s, c, 0, 0};
    }
    // This transform after `inner` (inner applies first).
    Affine operator*(const Affine& inner) const {
        return {xx * inner.xx + xy * inner.yx, yx * inner.xx + yy * inner.yx,
                xx * inner.xy + xy * inner.yy, yx * inner.xy + yy * inner.yy,
                xx * inner.x0 + xy * inner.y0 + x0, yx * inner.x0 + yy * inner.y0 + y0};
    }
    Vector2 Apply(Vector2 p) const {
        return {static_cast<float>(xx * p.x + xy * p.y + x0), static_cast<float>(yx * p.x + yy * p.y + y0)};
    }
    double Determinant() const { return xx * yy - xy * yx; }
};

class Painter {
  public:
    virtual ~Painter() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Fills the whole picture, clips and transform aside.
    virtual void Clear(Color color) = 0;
    virtual void Save() = 0;
    virtual void Restore() = 0;
    // From the space of what is drawn next to pixels.
    virtual void SetTransform(const Affine& transform) = 0;
    virtual void Clip(const Rect& rect) = 0;
    // Leaves out the rectangle from what the clips already let through.
    virtual void ClipOutside(const Rect& rect) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // A line of that many pixels along the rectangle's inner edge.
    virtual void StrokeRect(const Rect& rect, Color color, float pixels) = 0;
    // A texture's region (texels, x from the left, y from the top) stretched upright over `target`,
    // its colours multiplied by `tint`; with `tile` (world units of one region), repeated from the
    // target's lower left corner instead.
    virtual void DrawTexture(const TexturePtr& texture, const Rect& region, const Rect& target, Color tint,
                             const Vector2* tile = nullptr) = 0;
    // A laid-out text with its logical box's upper left corner at `topLeft`; colour mark-up keeps its
    // colours, and `color`'s alpha fades it all.
    virtual void DrawText(const TextBlock& text, Vector2 topLeft, Color color) = 0;
    // Textures and fills drawn from now on show in greys of their luminance (texts keep their
    // colours); scoped by Save and Restore like the transform.
    virtual void SetGreyscale(bool grey) = 0;
};

}  // namespace engine
