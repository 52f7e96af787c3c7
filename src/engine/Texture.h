#pragma once
// Textures and sprites as data a display draws from. A texture is given straight RGBA and keeps
// one copy of its pixels, in the painter's own form: premultiplied ARGB, one native-endian 32-bit
// word a pixel, rows from the top with no padding (the painter draws from them in place, and
// GetPixel gives straight colour back). Pictures are decoded from PNG or JPEG bytes straight into
// that form; anything else, a damaged picture, or one larger than kMaxSide on a side gives no
// texture and a reason. A sprite is a rectangle of a texture (in pixels, from the lower left) with
// a pivot (0..1 of the rectangle) and a number of pixels per world unit.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/UiColor.h"
#include "engine/Vector.h"

namespace engine {

class Texture2D {
  public:
    static constexpr int kMaxSide = 8192;

    // `rgba` (straight, not premultiplied) must hold width × height × 4 bytes; otherwise the
    // texture is empty (0 × 0). The pixels are converted where they are given.
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba);
    // Pixels already premultiplied ARGB words, taken as they are.
    static std::shared_ptr<Texture2D> FromPremultiplied(int width, int height, std::vector<std::uint8_t> words);

    // A picture decoded from PNG or JPEG bytes, or null with the reason in `error`.
    static std::shared_ptr<Texture2D> Decode(std::span<const std::byte> bytes, std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    // Premultiplied ARGB words, `stride()` bytes a row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int stride() const { return width_ * 4; }
    // Whether any pixel is not fully clear (collections that only know their page sizes hold
    // blank pages). Worked out once: the pixels never change.
    bool HasVisiblePixels() const { return visible_; }
    // The pixel at x from the left and y from the top; clear outside the texture.
    Color GetPixel(int x, int y) const;
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    struct Premultiplied {};
    Texture2D(Premultiplied, int width, int height, std::vector<std::uint8_t> words);
    void Take(int width, int height, std::vector<std::uint8_t> words);

    int width_ = 0;
    int height_ = 0;
    bool visible_ = false;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
};
using TexturePtr = std::shared_ptr<Texture2D>;

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Null without a texture or with a rectangle of no size; the rectangle is cut to the texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);

    const TexturePtr& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The rectangle's size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    Sprite(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

    TexturePtr texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
