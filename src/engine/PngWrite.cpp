#include "engine/PngWrite.h"

#include <libdeflate.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

const std::uint32_t* Row(const unsigned char* data, int stride, int y) {
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

#if defined(__x86_64__) || defined(__i386__)
// Four pixels at a time: one byte shuffle drops the alpha bytes and turns BGRA into RGB.
__attribute__((target("ssse3"))) bool ConvertOpaqueRowShuffled(const std::uint32_t* in, int width,
                                                                std::uint8_t* out) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    __m128i all = _mm_set1_epi32(-1);
    int x = 0;
    // Each store writes 16 bytes, the last 4 of which the next store overwrites: the loop stops
    // while two more pixels remain, so no store passes the row's end.
    for (; x + 6 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        all = _mm_and_si128(all, p);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(p, order));
        out += 12;
    }
    alignas(16) std::uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all);
    std::uint32_t opaque = lanes[0] & lanes[1] & lanes[2] & lanes[3] & 0xFF000000u;
    for (; x < width; ++x) {
        const std::uint32_t p = in[x];
        opaque &= p;
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        out += 3;
    }
    return opaque >= 0xFF000000u;
}
#endif

// One row as RGB; false when a pixel of it is not opaque (the row is then of no use).
bool ConvertOpaqueRow(const std::uint32_t* in, int width, std::uint8_t* out) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool shuffle = __builtin_cpu_supports("ssse3");
    if (shuffle) return ConvertOpaqueRowShuffled(in, width, out);
#endif
    std::uint32_t all = 0xFF000000u;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = in[x];
        all &= p;
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        out += 3;
    }
    return all >= 0xFF000000u;
}

// Straight alpha rounded as Cairo rounds it.
std::uint8_t Unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha);
}

// One row as RGBA.
void ConvertRow(const std::uint32_t* in, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t p = in[x];
        const std::uint32_t a = p >> 24;
        if (a == 0) {
            std::memset(out, 0, 4);
        } else {
            out[0] = Unpremultiply((p >> 16) & 0xFF, a);
            out[1] = Unpremultiply((p >> 8) & 0xFF, a);
            out[2] = Unpremultiply(p & 0xFF, a);
            out[3] = static_cast<std::uint8_t>(a);
        }
        out += 4;
    }
}

// A PNG chunk: length, type, data, and the CRC of type and data.
bool WriteChunk(std::FILE* file, const char type[4], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    const auto n = static_cast<std::uint32_t>(size);
    head[0] = static_cast<std::uint8_t>(n >> 24);
    head[1] = static_cast<std::uint8_t>(n >> 16);
    head[2] = static_cast<std::uint8_t>(n >> 8);
    head[3] = static_cast<std::uint8_t>(n);
    std::memcpy(head + 4, type, 4);
    std::uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    if (size > 0) crc = libdeflate_crc32(crc, data, size);
    const std::uint8_t tail[4] = {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                                  static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)};
    return std::fwrite(head, 1, 8, file) == 8 && (size == 0 || std::fwrite(data, 1, size, file) == size) &&
           std::fwrite(tail, 1, 4, file) == 4;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// Kept between pictures of this thread: the rows and the compressed stream of a full-screen
// picture are megabytes, and fresh pages for them cost as much as a fast compression.
struct Scratch {
    std::unique_ptr<libdeflate_compressor, CompressorFree> compressor{libdeflate_alloc_compressor(1)};
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> stream;
};

}  // namespace

bool WritePremultipliedPng(const std::filesystem::path& path, const unsigned char* data, int width, int height,
                           int stride, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "empty picture";
        return false;
    }
    thread_local Scratch scratch;
    if (!scratch.compressor) {
        error = "out of memory";
        return false;
    }
    // Rows go as RGB while every pixel is opaque; the first translucent one starts them over with
    // alpha. Each row: its filter byte (none), then the pixels.
    bool opaque = true;
    std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    scratch.rows.resize(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height && opaque; ++y) {
        std::uint8_t* out = scratch.rows.data() + rowBytes * static_cast<std::size_t>(y);
        out[0] = 0;
        opaque = ConvertOpaqueRow(Row(data, stride, y), width, out + 1);
    }
    if (!opaque) {
        rowBytes = 1 + static_cast<std::size_t>(width) * 4;
        scratch.rows.resize(rowBytes * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            std::uint8_t* out = scratch.rows.data() + rowBytes * static_cast<std::size_t>(y);
            out[0] = 0;
            ConvertRow(Row(data, stride, y), width, out + 1);
        }
    }
    const std::size_t rawSize = rowBytes * static_cast<std::size_t>(height);
    scratch.stream.resize(libdeflate_zlib_compress_bound(scratch.compressor.get(), rawSize));
    const std::size_t packed = libdeflate_zlib_compress(scratch.compressor.get(), scratch.rows.data(), rawSize,
                                                        scratch.stream.data(), scratch.stream.size());
    // Whole-screen pictures stay far below the 2 GiB a chunk can hold.
    if (packed == 0 || packed > 0x7FFFFFFFu) {
        error = "picture too large";
        return false;
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto w = static_cast<std::uint32_t>(width), h = static_cast<std::uint32_t>(height);
    // Size, 8 bits a channel, RGB or RGBA, deflate, adaptive filters, not interlaced.
    const std::uint8_t header[13] = {static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
                                     static_cast<std::uint8_t>(w >> 8),  static_cast<std::uint8_t>(w),
                                     static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
                                     static_cast<std::uint8_t>(h >> 8),  static_cast<std::uint8_t>(h),
                                     8,
                                     static_cast<std::uint8_t>(opaque ? 2 : 6),
                                     0,
                                     0,
                                     0};
    bool ok = std::fwrite(kSignature, 1, sizeof kSignature, file) == sizeof kSignature &&
              WriteChunk(file, "IHDR", header, sizeof header) &&
              WriteChunk(file, "IDAT", scratch.stream.data(), packed) && WriteChunk(file, "IEND", nullptr, 0);
    if (!ok) error = std::strerror(errno);
    if (std::fclose(file) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace engine
