/*
 * Builds textures out of raw or encoded pixels and cuts sprites from them. Straight RGBA is
 * premultiplied first, while decoded pictures arrive as finished words; both end in Take, which
 * stores the buffer and works out visibility. Bad sizes leave a texture at 0 × 0, which
 * Sprite::Create then refuses.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/ImageDecode.h"

namespace engine {

namespace {

// Scales each channel by alpha with rounding, and packs alpha into the top byte. A channel of 200
// at alpha 128 gives (25600 + 127) / 255 = 100.
std::uint32_t PremultipliedWord(const std::uint8_t* rgba) {
    const std::uint32_t a = rgba[3];
    const auto pre = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
    return a << 24 | pre(rgba[0]) << 16 | pre(rgba[1]) << 8 | pre(rgba[2]);
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba) {
    // Widening before the multiplication keeps large sides from overflowing int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    // In place: the given buffer becomes the only copy.
    std::uint8_t* p = rgba.data();
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        // The whole word is computed before its four source bytes are overwritten, which is what
        // makes the conversion in place possible.
        const std::uint32_t word = PremultipliedWord(p + at);
        std::memcpy(p + at, &word, 4);
    }
    Take(width, height, std::move(rgba));
}

Texture2D::Texture2D(Premultiplied, int width, int height, std::vector<std::uint8_t> words) {
    if (width <= 0 || height <= 0 ||
        words.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    Take(width, height, std::move(words));
}

std::shared_ptr<Texture2D> Texture2D::FromPremultiplied(int width, int height,
                                                        std::vector<std::uint8_t> words) {
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<Texture2D>(new Texture2D(Premultiplied{}, width, height, std::move(words)));
}

void Texture2D::Take(int width, int height, std::vector<std::uint8_t> words) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(words);
    // The pointer must come from pixels_ after the move, as the parameter no longer holds the
    // data.
    const std::uint32_t* p = reinterpret_cast<const std::uint32_t*>(pixels_.data());
    const std::size_t count = pixels_.size() / 4;
    visible_ = std::any_of(p, p + count, [](std::uint32_t word) { return (word >> 24) != 0; });
}

// The format is told from the bytes themselves. On success the error string is left untouched.
std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::byte> bytes, std::string* error) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    image::Decoded decoded;
    std::string reason;
    bool ok = false;
    if (image::IsPng(data, bytes.size()))
        ok = image::DecodePng(data, bytes.size(), kMaxSide, decoded, reason,
                              image::Layout::PremultipliedWords);
    else if (image::IsJpeg(data, bytes.size()))
        ok = image::DecodeJpeg(data, bytes.size(), kMaxSide, decoded, reason,
                               image::Layout::PremultipliedWords);
    else
        reason =
            bytes.empty() ? "no picture: the data is empty" : "no picture: the data is neither PNG nor JPEG";
    if (!ok) {
        if (error) *error = std::move(reason);
        return nullptr;
    }
    return FromPremultiplied(decoded.width, decoded.height, std::move(decoded.rgba));
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    std::uint32_t word;
    std::memcpy(&word,
                pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride()) +
                    static_cast<std::size_t>(x) * 4,
                4);
    const std::uint32_t a = word >> 24;
    // A clear pixel has lost its colour, and dividing by its alpha would be a division by zero.
    if (a == 0) return Color::clear();
    const auto back = [a](std::uint32_t channel) {
        // Undoes the premultiplication with rounding, so low alphas lose precision: 100 at alpha
        // 128 comes back as (25500 + 64) / 128 = 199, not 200. The cap at 255 covers words whose
        // channel exceeds their alpha.
        return static_cast<float>(std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a)) / 255.0f;
    };
    return {back(word >> 16 & 0xFF), back(word >> 8 & 0xFF), back(word & 0xFF),
            static_cast<float>(a) / 255.0f};
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!texture || texture->width() == 0 || !(pixelsPerUnit > 0)) return nullptr;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Both edges are clamped, not the size: x = -10 with width 30 becomes 0 to 20, a width of 20.
    // The pivot is kept as given and so applies to the cut rectangle.
    const float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, w), y1 = std::clamp(rect.y + rect.height, 0.0f, h);
    if (!(x1 > x0) || !(y1 > y0)) return nullptr;
    return std::shared_ptr<Sprite>(
        new Sprite(std::move(texture), {x0, y0, x1 - x0, y1 - y0}, pivot, pixelsPerUnit));
}

}  // namespace engine
