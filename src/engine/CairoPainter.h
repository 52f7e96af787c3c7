#pragma once
// The drawing back end on Cairo: an image surface (premultiplied ARGB, 32 bits a pixel) that the
// display paints into, saved as PNG. Textures are drawn from their own pixels, which they keep in
// Cairo's form: the painter holds no copy of any.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Painter.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class CairoPainter : public Painter {
  public:
    // Sizes below one pixel count as one.
    CairoPainter(int width, int height);
    ~CairoPainter() override;
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(Color color) override;
    void Save() override;
    void Restore() override;
    void SetTransform(const Affine& transform) override;
    void Clip(const Rect& rect) override;
    void ClipOutside(const Rect& rect) override;
    void FillRect(const Rect& rect, Color color) override;
    void StrokeRect(const Rect& rect, Color color, float pixels) override;
    void DrawTexture(const TexturePtr& texture, const Rect& region, const Rect& target, Color tint,
                     const Vector2* tile = nullptr) override;
    void DrawText(const TextBlock& text, Vector2 topLeft, Color color) override;
    void SetGreyscale(bool grey) override { greys_.back() = grey; }

    // The pixel at x from the left and y from the top, straight alpha; clear outside the picture.
    Color Pixel(int x, int y) const;
    // False (and one log line) when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
    // The picture's surface, for comparing encoders.
    cairo_surface_t* surface() const { return surface_; }

  private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    // Whether drawing is grey, one entry per open Save.
    std::vector<bool> greys_{false};
};

}  // namespace engine
