#pragma once
// Picture decoders behind Texture2D::Decode: libpng and libjpeg(-turbo), into RGBA rows from the
// top. Sizes above `maxSide` are refused before any pixel memory is taken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::image {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool IsPng(const unsigned char* data, std::size_t size);
bool IsJpeg(const unsigned char* data, std::size_t size);
bool DecodePng(const unsigned char* data, std::size_t size, int maxSide, Decoded& out, std::string& error);
bool DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide, Decoded& out, std::string& error);

}  // namespace engine::image
