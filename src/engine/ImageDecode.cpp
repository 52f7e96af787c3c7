/*
 * Recognises PNG and JPEG data by its leading bytes and decodes it into tightly packed rows of
 * four bytes a pixel. Both decoders follow one path: read the header, refuse a size above the
 * limit, choose the channel order for the layout, allocate, then decode. PNG pixels in the word
 * layout are premultiplied afterwards, in place. Failure returns false with a text in `error`;
 * width and height are written only on success.
 */
#include "engine/ImageDecode.h"

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

// After <cstdio>: jpeglib.h needs FILE and size_t declared.
#include <jpeglib.h>
#include <png.h>

namespace engine::image {

namespace {

std::string SizeRefused(unsigned long width, unsigned long height, int maxSide) {
    return "picture of " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels is larger than " + std::to_string(maxSide) + " on a side";
}

// `manager` has to stay the first member: libjpeg hands back a pointer to it, and JpegFailed casts
// that pointer to the whole struct.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error exit does not return, so this jumps back to the setjmp in
// DecodeJpeg, whose frame is still active. The message is formatted first, while the error details
// are at hand.
[[noreturn]] void JpegFailed(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings about damaged data are not printed; the picture decodes as far as it can.
void JpegQuiet(j_common_ptr) {}

// Bytes in memory of a native-endian word a << 24 | r << 16 | g << 8 | b.
constexpr bool kLittle = std::endian::native == std::endian::little;

// Decoded with the alpha in place (BGRA or ARGB bytes): each pixel multiplied by its own alpha.
void Premultiply(std::vector<std::uint8_t>& pixels) {
    // The word's top byte is the alpha, which lies last in memory on little-endian machines and
    // first on big-endian ones.
    constexpr int alpha = kLittle ? 3 : 0;
    std::uint8_t* p = pixels.data();
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        const unsigned a = p[at + alpha];
        if (a == 255) continue;
        // Adding 127 rounds to the nearest value: a channel of 200 with alpha 128 gives (25600 +
        // 127) / 255 = 100. Alpha 0 turns the colour to 0.
        for (int c = 0; c < 4; ++c)
            if (c != alpha) p[at + c] = static_cast<std::uint8_t>((p[at + c] * a + 127) / 255);
    }
}

}  // namespace

bool IsPng(const unsigned char* data, std::size_t size) {
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

// The start-of-image marker FF D8, followed by the FF that opens the next marker.
bool IsJpeg(const unsigned char* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool DecodePng(const unsigned char* data, std::size_t size, int maxSide, Decoded& out, std::string& error,
               Layout layout) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("PNG: ") + image.message;
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        error = "PNG: " + SizeRefused(image.width, image.height, maxSide);
        // A successful begin leaves libpng's read state allocated; giving up before the finish
        // call means freeing it here.
        png_image_free(&image);
        return false;
    }
    const bool words = layout == Layout::PremultipliedWords;
    image.format = !words ? PNG_FORMAT_RGBA : kLittle ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // The size macro depends on the format, so the format must be set first; here it comes to
    // width * height * 4. The row stride of 0 passed below means rows without padding.
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        out.rgba.clear();
        return false;
    }
    if (words) Premultiply(out.rgba);
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return true;
}

// Everything with a destructor lives outside the stretch between setjmp and the library's calls,
// so the jump back on an error skips no destructor.
bool DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide, Decoded& out, std::string& error,
                Layout layout) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JpegFailed;
    errors.manager.output_message = JpegQuiet;
    errors.message[0] = '\0';
    // Returns 0 when first called and 1 after JpegFailed jumps here. It has to be set before the
    // first decompress call, since any of them may report an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        error = std::string("JPEG: ") + errors.message;
        out.rgba.clear();
        return false;
    }
    jpeg_create_decompress(&info);
    // The data is read in place, not copied, so it must stay valid until decoding ends.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(maxSide) ||
        info.image_height > static_cast<JDIMENSION>(maxSide)) {
        error = "JPEG: " + SizeRefused(info.image_width, info.image_height, maxSide);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Opaque: the words need no premultiplying.
    info.out_color_space = layout == Layout::StraightRgba ? JCS_EXT_RGBA
                           : kLittle                      ? JCS_EXT_BGRA
                                                          : JCS_EXT_ARGB;
    // The colour space must be chosen between reading the header, which sets a default, and this
    // call, which fixes the output size used below.
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    out.rgba.assign(stride * info.output_height, 0);
    // Each read advances output_scanline, which both ends the loop and places the next row: in a
    // picture 100 pixels wide, row 2 starts at byte 800.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace engine::image
