#pragma once
// Pictures written as PNG quickly: flat art's long runs of equal pixels compress well at the
// fastest level of a whole-buffer deflate without row filters (measured: filters cost time and gave
// larger files, and zlib's fastest level took twice the time of this one). A large picture is
// cut into bands that zlib's fastest level compresses side by side on threads of their own, into
// one stream (each band primed with the 32 KiB before it), several times faster on a full screen. A picture without translucent pixels is written without its alpha channel.
// Decoded, the file gives the pixels Cairo's own writer gives.
#include <filesystem>
#include <string>

namespace engine {

// Premultiplied ARGB, 32 bits a pixel in native byte order (Cairo's ARGB32); false with the
// reason in `error` when the file cannot be written.
bool WritePremultipliedPng(const std::filesystem::path& path, const unsigned char* data, int width, int height,
                           int stride, std::string& error);

}  // namespace engine
