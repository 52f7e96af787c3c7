/*
 * Draws rectangles, textures and text with Cairo into an image in memory that can be read back by
 * pixel or saved as PNG. User space has y pointing up for pictures and text, and both are flipped
 * as they are drawn; SetTransform maps that space to the device's pixels. Save and Restore keep a
 * stack of grey flags in step with Cairo's own state, and rectangles and textures lose their
 * colour while the top flag is set.
 */
#include "engine/CairoPainter.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/PngWrite.h"

namespace engine {
namespace {

void SetSource(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The grey of the colour's luminance, with the weights the blend modes' luminosity uses.
Color Grey(Color c) {
    // The weights add up to 1, so white stays white; pure red becomes a grey of 0.3.
    const float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {y, y, y, c.a};
}

// Keeps a texture (and so the pixels a surface over it reads) alive while the surface lives.
const cairo_user_data_key_t kTextureKey{};

void ReleaseTexture(void* texture) {
    delete static_cast<TexturePtr*>(texture);
}

// A surface over the texture's own pixels, no copy made: Cairo may hold on to a surface past the
// draw (a snapshot, a group), and the surface holds the texture as long as it does.
cairo_surface_t* SurfaceOver(const TexturePtr& texture) {
    // Cairo asks for a writable pointer, but the surface serves as a source here and its pixels
    // are not drawn to.
    auto* data = const_cast<unsigned char*>(texture->pixels().data());
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        data, CAIRO_FORMAT_ARGB32, texture->width(), texture->height(), texture->stride());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
    auto* held = new TexturePtr(texture);
    // Cairo takes over the held pointer only when the call succeeds; on failure it would leak
    // without this.
    if (cairo_surface_set_user_data(surface, &kTextureKey, held, ReleaseTexture) != CAIRO_STATUS_SUCCESS)
        delete held;
    return surface;
}

}  // namespace

// The size is at least 1 by 1. Members are initialised in the order they are declared, so the
// sizes must be declared before surface_, and surface_ before cr_.
CairoPainter::CairoPainter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {}

CairoPainter::~CairoPainter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void CairoPainter::Clear(Color color) {
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    // Replaces the pixels, alpha included, where the usual operator would blend: clearing with a
    // transparent colour really empties the picture.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    SetSource(cr_, color);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CairoPainter::Save() {
    cairo_save(cr_);
    // The new level inherits the flag, and changes made to it end with the matching Restore.
    greys_.push_back(greys_.back());
}

void CairoPainter::Restore() {
    cairo_restore(cr_);
    // The bottom flag stays, because drawing reads greys_.back() and needs one to be there.
    if (greys_.size() > 1) greys_.pop_back();
}

void CairoPainter::SetTransform(const Affine& t) {
    cairo_matrix_t m;
    // Replaces the current matrix instead of adding to it. Cairo takes the terms column by column,
    // so yx comes before xy.
    cairo_matrix_init(&m, t.xx, t.yx, t.xy, t.yy, t.x0, t.y0);
    cairo_set_matrix(cr_, &m);
}

void CairoPainter::Clip(const Rect& rect) {
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    // A clip can only shrink the one in force; Restore brings the wider one back.
    cairo_clip(cr_);
}

void CairoPainter::ClipOutside(const Rect& rect) {
    // The whole picture with the rectangle cut out of it, by the even-odd rule.
    cairo_matrix_t matrix;
    // Path points become device coordinates as they are added, so the outer rectangle can be given
    // in pixels and the inner one under the caller's transform. A point outside rect is then
    // covered once and kept, one inside is covered twice and cut.
    cairo_get_matrix(cr_, &matrix);
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, 0, 0, width_, height_);
    cairo_set_matrix(cr_, &matrix);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr_);
    // The fill rule is put back, as later fills on this context would otherwise use even-odd.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void CairoPainter::FillRect(const Rect& rect, Color color) {
    SetSource(cr_, greys_.back() ? Grey(color) : color);
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    cairo_fill(cr_);
}

void CairoPainter::StrokeRect(const Rect& rect, Color color, float pixels) {
    // A line of device pixels, inside the rectangle: measured after the transform.
    double dx = pixels, dy = pixels;
    cairo_device_to_user_distance(cr_, &dx, &dy);
    // A stroke is centred on its path, so the path moves inward by half a line. At a scale of 2, a
    // line of 2 pixels is 1 unit wide and the inset is 0.5.
    const double inset = std::min(std::abs(dx), std::abs(dy)) / 2;
    cairo_save(cr_);
    SetSource(cr_, greys_.back() ? Grey(color) : color);
    cairo_rectangle(cr_, rect.x + inset, rect.y + inset, std::max(0.0, rect.width - 2 * inset),
                    std::max(0.0, rect.height - 2 * inset));
    // Reset after the path is laid, which keeps its place, but before the stroke, so that the pen
    // is measured in pixels.
    cairo_identity_matrix(cr_);
    cairo_set_line_width(cr_, pixels);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void CairoPainter::DrawTexture(const TexturePtr& texture, const Rect& region, const Rect& target, Color tint,
                               const Vector2* tile) {
    // Only a zero target size is refused. Without a tile, a negative one mirrors: width -4 at x 10
    // puts the region's left edge at 10 and its right edge at 6.
    if (!texture || texture->width() <= 0 || texture->height() <= 0 || region.width <= 0 || region.height <= 0 ||
        target.width == 0 || target.height == 0)
        return;
    cairo_surface_t* whole = SurfaceOver(texture);
    // Makes the region, not the whole page, the picture that repeats when tiled.
    cairo_surface_t* part = cairo_surface_create_for_rectangle(whole, region.x, region.y, region.width, region.height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_pattern_set_extend(pattern, tile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // Pattern space: texels of the region, y down from its top, placed over the target upright.
    const Vector2 one = tile ? *tile : Vector2{target.width, target.height};
    // A 64 by 64 region over a 128 by 128 target at the origin gives scales 2 and -2 and a shift
    // of 128, so texel (0, 0) lands at the top left, (0, 128). Cairo wants the way from user space
    // to texels, hence the inversion. Tiles start at the lower left: with height 10 in a target of
    // 25, the top row is cut at half.
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, target.x, target.y + (tile ? one.y : target.height));
    cairo_matrix_scale(&m, one.x / region.width, -one.y / region.height);
    cairo_matrix_invert(&m);
    cairo_pattern_set_matrix(pattern, &m);

    // The extended pattern has no end, so the clip is what confines the paint to the target.
    cairo_save(cr_);
    cairo_rectangle(cr_, target.x, target.y, target.width, target.height);
    cairo_clip(cr_);
    const bool grey = greys_.back();
    // Alpha is left out, since painting with alpha applies it on either path; a plain fade needs
    // no group.
    const bool tinted = tint.r < 1 || tint.g < 1 || tint.b < 1;
    if (!tinted && !grey) {
        cairo_set_source(cr_, pattern);
        cairo_paint_with_alpha(cr_, std::clamp(tint.a, 0.0f, 1.0f));
    } else {
        // Multiply the colours (a grey of no saturation takes the texture's luminance only), then
        // keep the texture's own alpha.
        cairo_push_group(cr_);
        cairo_set_source(cr_, pattern);
        cairo_paint(cr_);
        if (grey) {
            cairo_set_operator(cr_, CAIRO_OPERATOR_HSL_SATURATION);
            cairo_set_source_rgb(cr_, 0.5, 0.5, 0.5);
            cairo_paint(cr_);
        }
        if (tinted) {
            // The tint turns grey too, or it would bring colour back into the greyed picture.
            const Color multiply = grey ? Grey(tint) : tint;
            cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cr_, multiply.r, multiply.g, multiply.b);
            cairo_paint(cr_);
        }
        // The opaque paints above also filled the transparent texels. Without this cut, a tinted
        // sprite would show as a solid rectangle.
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source(cr_, pattern);
        cairo_paint(cr_);
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, std::clamp(tint.a, 0.0f, 1.0f));
    }
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
    cairo_surface_destroy(whole);
}

void CairoPainter::DrawText(const TextBlock& text, Vector2 topLeft, Color color) {
    cairo_save(cr_);
    cairo_translate(cr_, topLeft.x, topLeft.y);
    // Layout pixels, y down.
    cairo_scale(cr_, 1.0 / TextLayout::kPixelsPerUnit, -1.0 / TextLayout::kPixelsPerUnit);
    // The layout's logical box need not start at 0, so its offset, in Pango units, is taken off to
    // put the box's corner at topLeft.
    PangoRectangle logical;
    pango_layout_get_extents(text.layout(), nullptr, &logical);
    cairo_translate(cr_, -static_cast<double>(logical.x) / PANGO_SCALE, -static_cast<double>(logical.y) / PANGO_SCALE);
    // With colour runs the text is drawn opaque into a group and faded as a whole, so the alpha
    // reaches every run alike. Otherwise the source colour carries it.
    const bool group = color.a < 1 && !text.colorRuns().empty();
    if (group) cairo_push_group(cr_);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, group ? 1.0 : color.a);
    pango_cairo_show_layout(cr_, text.layout());
    if (group) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, std::clamp(color.a, 0.0f, 1.0f));
    }
    cairo_restore(cr_);
}

Color CairoPainter::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Pending drawing must be flushed before the image's memory is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    const float a = static_cast<float>(p >> 24) / 255.0f;
    if (a <= 0) return Color::clear();
    // Stored channels are multiplied by alpha, so they are divided by it again: 0x80400000 has
    // alpha 128/255 and red 64/255, which gives a red of 0.5. Alpha 0 has returned already, so the
    // division is defined.
    auto channel = [a](std::uint32_t v) { return std::min(1.0f, static_cast<float>(v & 0xFF) / 255.0f / a); };
    return {channel(p >> 16), channel(p >> 8), channel(p), a};
}

bool CairoPainter::SavePng(const std::filesystem::path& path) const {
    cairo_surface_flush(surface_);
    std::string error;
    // The pixels are handed over premultiplied, as Cairo stores them.
    if (WritePremultipliedPng(path, cairo_image_surface_get_data(surface_), width_, height_,
                              cairo_image_surface_get_stride(surface_), error))
        return true;
    Log::Error("Display: could not write \"" + path.string() + "\": " + error);
    return false;
}

}  // namespace engine
