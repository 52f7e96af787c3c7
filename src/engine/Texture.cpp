#include "engine/Texture.h"

#include <algorithm>

#include "engine/ImageDecode.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::byte> bytes, std::string* error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    image::Decoded decoded;
    std::string reason;
    bool ok = false;
    if (image::IsPng(data, bytes.size()))
        ok = image::DecodePng(data, bytes.size(), kMaxSide, decoded, reason);
    else if (image::IsJpeg(data, bytes.size()))
        ok = image::DecodeJpeg(data, bytes.size(), kMaxSide, decoded, reason);
    else
        reason =
            bytes.empty() ? "no picture: the data is empty" : "no picture: the data is neither PNG nor JPEG";
    if (!ok) {
        if (error) *error = std::move(reason);
        return nullptr;
    }
    return std::make_shared<Texture2D>(decoded.width, decoded.height, std::move(decoded.rgba));
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
            pixels_[at + 3] / 255.0f};
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!texture || texture->width() == 0 || !(pixelsPerUnit > 0)) return nullptr;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, w), y1 = std::clamp(rect.y + rect.height, 0.0f, h);
    if (!(x1 > x0) || !(y1 > y0)) return nullptr;
    return std::shared_ptr<Sprite>(
        new Sprite(std::move(texture), {x0, y0, x1 - x0, y1 - y0}, pivot, pixelsPerUnit));
}

}  // namespace engine
