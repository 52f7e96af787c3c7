// A texture's one copy of pixels is the painter's premultiplied form: given straight RGBA or decoded
// from a picture it keeps those words, gives straight colour back, and the painter draws from the
// words themselves (plain, faded, tinted and grey), holding no texture after the draw.
#include <cairo.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/CairoPainter.h"
#include "engine/Texture.h"
#include "PngBytes.h"

using engine::Color;
using engine::Texture2D;

namespace {

// One pixel each: opaque orange, half-transparent white, a quarter of red, clear with a colour.
const std::vector<std::uint8_t> kStraight = {255, 128, 0, 255, 255, 255, 255, 128,
                                             255, 0,   0, 64,  10,  20,  30,  0};

std::uint32_t Word(const std::vector<std::uint8_t>& pixels, std::size_t i) {
    std::uint32_t word = 0;
    std::memcpy(&word, pixels.data() + 4 * i, 4);
    return word;
}

using pngbytes::Png;

bool Near(Color a, Color b, float within = 2.5f / 255) {
    return std::abs(a.r - b.r) <= within && std::abs(a.g - b.g) <= within && std::abs(a.b - b.b) <= within &&
           std::abs(a.a - b.a) <= within;
}

std::string Show(Color c) {
    return "(" + std::to_string(c.r * 255) + ", " + std::to_string(c.g * 255) + ", " +
           std::to_string(c.b * 255) + ", " + std::to_string(c.a * 255) + ")";
}

TEST(TexturePixels, GivenOrDecoded_KeepsPremultipliedWordsInPlaceAndGivesStraightColourBack) {
    struct Case {
        std::uint32_t word;
        Color straight;
    };
    const std::vector<Case> cases = {{0xFFFF8000u, Color(1, 128 / 255.0f, 0, 1)},
                                     {0x80808080u, Color(1, 1, 1, 128 / 255.0f)},
                                     {0x40400000u, Color(1, 0, 0, 64 / 255.0f)},
                                     {0x00000000u, Color::clear()}};
    std::vector<std::uint8_t> given = kStraight;
    const std::uint8_t* buffer = given.data();
    const auto made = std::make_shared<Texture2D>(4, 1, std::move(given));
    EXPECT_EQ(made->pixels().data(), buffer) << "converted where it was given, no second copy";
    const auto decoded = Texture2D::Decode(Png(4, 1, kStraight));
    ASSERT_NE(decoded, nullptr);
    for (const auto& texture : {made, decoded}) {
        ASSERT_EQ(texture->pixels().size(), kStraight.size());
        EXPECT_EQ(texture->stride(), cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 4));
        EXPECT_TRUE(texture->HasVisiblePixels());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE("pixel " + std::to_string(i));
            EXPECT_EQ(Word(texture->pixels(), i), cases[i].word);
            EXPECT_EQ(texture->GetPixel(static_cast<int>(i), 0), cases[i].straight);
        }
    }
    // A page known only by its size is blank; one clear pixel with a colour is still blank.
    EXPECT_FALSE(Texture2D(2, 2, std::vector<std::uint8_t>(16, 0)).HasVisiblePixels());
    EXPECT_FALSE(Texture2D(1, 1, {200, 100, 50, 0}).HasVisiblePixels());
    EXPECT_TRUE(Texture2D(1, 1, {0, 0, 0, 1}).HasVisiblePixels());
}

TEST(TexturePixels, Painter_DrawsFromTheTexturesOwnWordsPlainFadedTintedAndGrey) {
    const auto texture = std::make_shared<Texture2D>(4, 1, kStraight);
    struct Case {
        const char* what;
        Color tint;
        bool grey;
        // Straight colour drawn over a clear picture, pixel by pixel; alpha 0 is "clear".
        std::vector<Color> drawn;
    };
    const float half = 128 / 255.0f, quarter = 64 / 255.0f;
    const std::vector<Case> cases = {
        {"plain",
         Color(1, 1, 1, 1),
         false,
         {Color(1, 128 / 255.0f, 0, 1), Color(1, 1, 1, half), Color(1, 0, 0, quarter), Color::clear()}},
        {"faded to half",
         Color(1, 1, 1, 0.5f),
         false,
         {Color(1, 128 / 255.0f, 0, half), Color(1, 1, 1, 64 / 255.0f), Color(1, 0, 0, 32 / 255.0f),
          Color::clear()}},
        {"tinted",
         Color(0.5f, 1, 0.25f, 1),
         false,
         {Color(0.5f, 128 / 255.0f, 0, 1), Color(0.5f, 1, 0.25f, half), Color(0, 0, 0, quarter),
          Color::clear()}},
        {"grey",
         Color(1, 1, 1, 1),
         true,
         {Color(152 / 255.0f, 152 / 255.0f, 152 / 255.0f, 1), Color(0, 0, 0, half), Color(0, 0, 0, quarter),
          Color::clear()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::CairoPainter painter(4, 1);
        painter.Clear(Color::clear());
        painter.SetGreyscale(c.grey);
        painter.DrawTexture(texture, {0, 0, 4, 1}, {0, 0, 4, 1}, c.tint);
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE("pixel " + std::to_string(x));
            const Color drawn = painter.Pixel(x, 0);
            // A part-transparent pixel's colour under a tint or grey is Cairo's blend with the
            // tint's colour; only its alpha is fixed (a white one keeps the tint's colour).
            if ((x == 2 && c.tint.r < 1) || (x > 0 && x < 3 && c.grey))
                EXPECT_NEAR(drawn.a, c.drawn[static_cast<std::size_t>(x)].a, 2.5f / 255);
            else
                EXPECT_TRUE(Near(drawn, c.drawn[static_cast<std::size_t>(x)])) << Show(drawn);
        }
        if (!c.grey && c.tint == Color(1, 1, 1, 1)) {
            // Drawn plain, the picture's words are the texture's own.
            cairo_surface_flush(painter.surface());
            const unsigned char* data = cairo_image_surface_get_data(painter.surface());
            EXPECT_EQ(std::memcmp(data, texture->pixels().data(), texture->pixels().size()), 0);
        }
    }
}

TEST(TexturePixels, Painter_KeepsNoTextureOnceDrawn) {
    engine::CairoPainter painter(8, 8);
    auto texture = std::make_shared<Texture2D>(4, 1, kStraight);
    const std::weak_ptr<Texture2D> weak = texture;
    painter.Clear(Color::black());
    const engine::Vector2 tile{2, 2};
    painter.DrawTexture(texture, {0, 0, 4, 1}, {0, 0, 8, 8}, Color(0.5f, 0.5f, 0.5f, 0.5f), &tile);
    painter.DrawTexture(texture, {0, 0, 4, 1}, {0, 0, 8, 8}, Color(1, 1, 1, 1));
    texture.reset();
    EXPECT_TRUE(weak.expired()) << "the painter still holds the texture's pixels";
    // The first column is the orange texel's, stretched.
    EXPECT_TRUE(Near(painter.Pixel(0, 4), Color(1, 128 / 255.0f, 0, 1), 0.02f)) << Show(painter.Pixel(0, 4));
}

}  // namespace
