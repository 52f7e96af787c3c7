#pragma once
// Picture decoders behind Texture2D::Decode: libpng and libjpeg(-turbo), into rows from the top of
// straight RGBA bytes or of the painter's premultiplied ARGB words (native-endian 32 bits a pixel).
// Sizes above `maxSide` are refused before any pixel memory is taken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::image {

enum class Layout { StraightRgba, PremultipliedWords };

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool IsPng(const unsigned char* data, std::size_t size);
bool IsJpeg(const unsigned char* data, std::size_t size);
bool DecodePng(const unsigned char* data, std::size_t size, int maxSide, Decoded& out, std::string& error,
               Layout layout = Layout::StraightRgba);
bool DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide, Decoded& out, std::string& error,
                Layout layout = Layout::StraightRgba);

}  // namespace engine::image
