#include "engine/PngWrite.h"

#include <libdeflate.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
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

// One band of a wide picture's rows, compressed on its own thread into its own piece of the one
// deflate stream: every band but the last ends on a byte boundary without ending the stream, and
// each starts with the 32 KiB before it as its dictionary, so the pieces join into one stream.
struct Band {
    z_stream z{};
    bool ready = false;
    std::vector<std::uint8_t> out;
    std::uint32_t adler = 1;
    bool ok = false;

    Band() = default;
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    ~Band() {
        if (ready) deflateEnd(&z);
    }

    void Compress(const std::uint8_t* begin, std::size_t size, const std::uint8_t* dictionary, std::size_t
                  dictionarySize, bool last) {
        ok = false;
        if (!ready) {
            // Raw deflate at the fastest level; the zlib wrapper is written around all the bands.
            if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
            ready = true;
        } else if (deflateReset(&z) != Z_OK) {
            return;
        }
        if (dictionarySize > 0 && deflateSetDictionary(&z, dictionary, static_cast<uInt>(dictionarySize)) != Z_OK)
            return;
        out.resize(deflateBound(&z, size) + 16);
        z.next_in = const_cast<Bytef*>(begin);
        z.avail_in = static_cast<uInt>(size);
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        const int flushed = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
        if (last ? flushed != Z_STREAM_END : flushed != Z_OK || z.avail_in != 0) return;
        out.resize(out.size() - z.avail_out);
        adler = static_cast<std::uint32_t>(adler32(1, begin, static_cast<uInt>(size)));
        ok = true;
    }
};

// Pictures up to this size are compressed in one piece: below it the threads cost more than they save.
constexpr std::size_t kBandedFrom = 1 << 20;
// Fixed, so that a picture's file is the same on every machine.
constexpr std::size_t kBands = 8;

// Kept between pictures of this thread: the rows and the compressed stream of a full-screen
// picture are megabytes, and fresh pages for them cost as much as a fast compression.
struct Scratch {
    std::unique_ptr<libdeflate_compressor, CompressorFree> compressor{libdeflate_alloc_compressor(1)};
    std::vector<std::uint8_t> rows;
    std::vector<std::uint8_t> stream;
    std::vector<std::unique_ptr<Band>> bands;
};

// The rows as one zlib stream in pieces (header, bands, check), each band compressed on a thread of
// its own; false when a band could not be compressed.
bool CompressBanded(Scratch& scratch, std::size_t rawSize, std::vector<const std::uint8_t*>& pieces,
                    std::vector<std::size_t>& sizes, std::uint8_t check[4]) {
    if (scratch.bands.empty())
        for (std::size_t i = 0; i < kBands; ++i) scratch.bands.push_back(std::make_unique<Band>());
    const std::uint8_t* raw = scratch.rows.data();
    const std::size_t bandSize = (rawSize + kBands - 1) / kBands;
    constexpr std::size_t kWindow = 32 * 1024;
    auto run = [&](std::size_t i) {
        const std::size_t begin = std::min(rawSize, i * bandSize);
        const std::size_t end = std::min(rawSize, begin + bandSize);
        const std::size_t dictionary = std::min(begin, kWindow);
        scratch.bands[i]->Compress(raw + begin, end - begin, raw + begin - dictionary, dictionary, i + 1 == kBands);
    };
    std::vector<std::thread> workers;
    workers.reserve(kBands - 1);
    for (std::size_t i = 1; i < kBands; ++i) {
        try {
            workers.emplace_back(run, i);
        } catch (const std::system_error&) {
            // No thread to spare: this one does the rest.
            for (std::size_t j = i; j < kBands; ++j) run(j);
            break;
        }
    }
    run(0);
    for (std::thread& worker : workers) worker.join();
    std::uint32_t adler = 1;
    for (std::size_t i = 0; i < kBands; ++i) {
        const Band& band = *scratch.bands[i];
        if (!band.ok) return false;
        const std::size_t begin = std::min(rawSize, i * bandSize);
        const std::size_t end = std::min(rawSize, begin + bandSize);
        adler = static_cast<std::uint32_t>(adler32_combine(adler, band.adler, static_cast<z_off_t>(end - begin)));
        pieces.push_back(band.out.data());
        sizes.push_back(band.out.size());
    }
    check[0] = static_cast<std::uint8_t>(adler >> 24);
    check[1] = static_cast<std::uint8_t>(adler >> 16);
    check[2] = static_cast<std::uint8_t>(adler >> 8);
    check[3] = static_cast<std::uint8_t>(adler);
    return true;
}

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
    // The zlib stream, in the pieces the IDAT chunks carry.
    std::vector<const std::uint8_t*> pieces;
    std::vector<std::size_t> sizes;
    // Deflate, a 32 KiB window, the fastest level; the check bits make the pair a multiple of 31.
    static constexpr std::uint8_t kZlibHeader[2] = {0x78, 0x01};
    std::uint8_t check[4];
    bool banded = false;
    if (rawSize >= kBandedFrom) {
        pieces.push_back(kZlibHeader);
        sizes.push_back(sizeof kZlibHeader);
        banded = CompressBanded(scratch, rawSize, pieces, sizes, check);
        if (banded) {
            pieces.push_back(check);
            sizes.push_back(sizeof check);
        } else {
            pieces.clear();
            sizes.clear();
        }
    }
    if (!banded) {
        scratch.stream.resize(libdeflate_zlib_compress_bound(scratch.compressor.get(), rawSize));
        const std::size_t packed = libdeflate_zlib_compress(scratch.compressor.get(), scratch.rows.data(), rawSize,
                                                            scratch.stream.data(), scratch.stream.size());
        if (packed == 0) {
            error = "picture too large";
            return false;
        }
        pieces.push_back(scratch.stream.data());
        sizes.push_back(packed);
    }
    // Whole-screen pictures stay far below the 2 GiB a chunk can hold.
    for (std::size_t size : sizes) {
        if (size > 0x7FFFFFFFu) {
            error = "picture too large";
            return false;
        }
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
              WriteChunk(file, "IHDR", header, sizeof header);
    for (std::size_t i = 0; ok && i < pieces.size(); ++i) ok = WriteChunk(file, "IDAT", pieces[i], sizes[i]);
    ok = ok && WriteChunk(file, "IEND", nullptr, 0);
    if (!ok) error = std::strerror(errno);
    if (std::fclose(file) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

}  // namespace engine
