/*
 * Turns marked-up text into measured TextBlocks through Pango and caches them. The first use
 * builds the process's FontEngine from the fonts folder; Layout then looks in the cache, and on a
 * miss parses the mark-up, sets up a Pango layout and wraps it in a block that owns it. Lengths
 * are world units outside and Pango units inside, converted by Describe and Units. Reload drops
 * both the cache and the fonts, and the next use builds them anew.
 */
#include "engine/TextLayout.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/Paths.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature, asked in a nested
// #if because a preprocessor without it could not parse the call.
#define QUOBBLY_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOBBLY_LEAK_CHECKS 1
#endif
#endif
#ifdef QUOBBLY_LEAK_CHECKS
// Pango's font map keeps the font patterns it matched until the process ends (its background
// font thread holds them); they are the library's, bounded by the fonts, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace engine {
namespace {

struct GObjectUnref {
    void operator()(void* object) const { g_object_unref(object); }
};
struct FontDescriptionFree {
    void operator()(PangoFontDescription* desc) const { pango_font_description_free(desc); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionFree>;

// The process's fonts: a font configuration holding only the client's fonts, its font map and one
// context with fixed options, so that measuring never depends on a surface or on the machine.
struct FontEngine {
    // Null when no fonts were found, so `available` must be checked before either pointer is used.
    std::unique_ptr<PangoFontMap, GObjectUnref> map;
    std::unique_ptr<PangoContext, GObjectUnref> context;
    bool available = false;

    FontEngine() {
        const std::string dir = Paths::FontsDir().string();
        FcConfig* config = FcConfigCreate();
        if (config) {
            // File by file, in name order: a folder would be scanned through a font cache on disk.
            std::vector<std::string> files;
            // With an error code, a folder that cannot be opened gives an empty listing instead of
            // an exception.
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(Paths::FontsDir(), ec)) {
                // The comparison is case-sensitive: a file ending in ".TTF" is passed over.
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file(ec) && (ext == ".ttf" || ext == ".otf")) files.push_back(entry.path().string());
            }
            std::sort(files.begin(), files.end());
            for (const std::string& file : files)
                FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
            // The set counts fonts that fontconfig could read, so a folder of unreadable files
            // also ends as unavailable.
            FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
            available = fonts && fonts->nfont > 0;
        }
        if (!available) {
            Log::Error("Text: no fonts in \"" + dir + "\"; texts are drawn as boxes");
            if (config) FcConfigDestroy(config);
            return;
        }
        // The FreeType kind is backed by fontconfig, which the cast on the next call relies on.
        map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        // The map keeps its own reference to the configuration.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config);
        FcConfigDestroy(config);
        // At 72 dots per inch a point equals a pixel.
        pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(map.get()), 72.0);
        context.reset(pango_font_map_create_context(map.get()));
        cairo_font_options_t* options = cairo_font_options_create();
        // Without metric hinting and, below, without position rounding, advances keep their
        // fractions, so widths stay in proportion at any scale.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context.get(), FALSE);
    }
};

std::unique_ptr<FontEngine>& FontSlot() {
    static std::unique_ptr<FontEngine> fonts;
    return fonts;
}

// The fonts, read on first use.
FontEngine& Fonts() {
    std::unique_ptr<FontEngine>& fonts = FontSlot();
    if (!fonts) fonts = std::make_unique<FontEngine>();
    return *fonts;
}

// lastUse is the cache's counter at the latest hit or insertion. The counter rises each time, so
// no two entries share a value and a smaller one is older.
struct CacheEntry {
    TextBlockPtr block;
    std::uint64_t lastUse = 0;
};
struct Cache {
    std::unordered_map<std::string, CacheEntry> entries;
    std::uint64_t uses = 0;
};
constexpr std::size_t kCacheLimit = 4096;

Cache& LayoutCache() {
    static Cache cache;
    return cache;
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

FontDescriptionPtr Describe(std::string_view font, float size) {
    FontDescriptionPtr desc(pango_font_description_from_string(TextLayout::FaceFor(font).c_str()));
    // Pango keeps sizes and extents in int units of 1/1024 pixel: a size from outside is held to
    // what a screen can show, so its extents cannot overflow.
    constexpr double kMaxPixels = 4096;
    const double wanted = static_cast<double>(size) * TextLayout::kPixelsPerUnit;
    // Zero, negative and NaN sizes fail the comparison and become 1 pixel. A size of 0.3 gives
    // about 30 pixels, and 50 would give 5000 and is held to 4096.
    const double pixels = wanted >= 1.0 ? std::min(wanted, kMaxPixels) : 1.0;
    pango_font_description_set_absolute_size(desc.get(), pixels * PANGO_SCALE);
    return desc;
}

// For example, 30720 Pango units are 30 pixels, or 0.3 world units.
float Units(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE / TextLayout::kPixelsPerUnit; }

// Maps 0..1 to Pango's 16-bit channels, clamping first: 0.5 becomes 32768 and 1.7 becomes 65535.
std::uint16_t Channel(float value) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

}  // namespace

// Takes over the caller's reference to the layout, which the destructor releases.
TextBlock::TextBlock(PangoLayout* layout, RichText text, TextStyle style)
    : layout_(layout), text_(std::move(text)), style_(std::move(style)) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout_, &ink, &logical);
    size_ = {Units(logical.width), Units(logical.height)};
    // Made relative to the logical box: ink.x 3072 with logical.x 1024 leaves 2048 Pango units, or
    // 0.02 world units. Offsets are negative where ink overhangs the box.
    ink_ = {Units(ink.x - logical.x), Units(ink.y - logical.y), Units(ink.width), Units(ink.height)};
    for (GSList* l = pango_layout_get_lines_readonly(layout_); l; l = l->next) {
        const auto* line = static_cast<PangoLayoutLine*>(l->data);
        lines_.push_back({static_cast<std::size_t>(line->start_index), static_cast<std::size_t>(line->length)});
    }
}

TextBlock::~TextBlock() { g_object_unref(layout_); }

bool TextLayout::Available() { return Fonts().available; }

std::string TextLayout::FaceFor(std::string_view font) {
    // "Mono" is tested first and wins over "Serif", so "SerifMonoBlack" gives "DejaVu Sans Mono
    // Bold". Matching is case-sensitive.
    std::string face = Contains(font, "Mono") ? "DejaVu Sans Mono" : Contains(font, "Serif") ? "DejaVu Serif" : "DejaVu Sans";
    if (Contains(font, "Bold") || Contains(font, "Black") || Contains(font, "Heavy")) face += " Bold";
    return face;
}

TextBlockPtr TextLayout::Layout(std::string_view text, const TextStyle& style) {
    FontEngine& fonts = Fonts();
    if (!fonts.available) return nullptr;
    Cache& cache = LayoutCache();
    // The key holds every style field that affects the layout, parted by a control character. The
    // text comes last, so its content cannot run into the fields before it.
    std::string key = style.font;
    key += '\x1f';
    key += std::to_string(style.size) + '\x1f' + std::to_string(style.wrapWidth) + '\x1f' +
           std::to_string(static_cast<int>(style.alignment)) + '\x1f';
    key += text;
    if (auto it = cache.entries.find(key); it != cache.entries.end()) {
        it->second.lastUse = ++cache.uses;
        return it->second.block;
    }

    RichText rich = RichText::Parse(text);
    PangoLayout* layout = pango_layout_new(fonts.context.get());
    FontDescriptionPtr desc = Describe(style.font, style.size);
    pango_layout_set_font_description(layout, desc.get());
    pango_layout_set_text(layout, rich.plain.data(), static_cast<int>(rich.plain.size()));
    // At zero or below no width is set, and lines break only where the text does.
    if (style.wrapWidth > 0) {
        // Keeps the width within int: 2^20 pixels times 1024 is 2^30. A wrapWidth of 3 becomes 300
        // pixels, or 307200 Pango units.
        constexpr double kMaxWrap = 1 << 20;  // pixels
        const double wrap = std::min(static_cast<double>(style.wrapWidth) * kPixelsPerUnit, kMaxWrap);
        pango_layout_set_width(layout, static_cast<int>(std::lround(wrap * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, style.alignment == TextAlignment::Left    ? PANGO_ALIGN_LEFT
                                       : style.alignment == TextAlignment::Right ? PANGO_ALIGN_RIGHT
                                                                                 : PANGO_ALIGN_CENTER);
    if (!rich.runs.empty()) {
        PangoAttrList* attrs = pango_attr_list_new();
        for (const ColorRun& run : rich.runs) {
            PangoAttribute* fg = pango_attr_foreground_new(Channel(run.color.r), Channel(run.color.g), Channel(run.color.b));
            // Pango reads an alpha of 0 as not set, so a fully transparent run gets 1 instead.
            PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<std::uint16_t>(1, Channel(run.color.a)));
            for (PangoAttribute* attr : {fg, alpha}) {
                // Both are byte offsets into the plain text, the same string given to the layout.
                attr->start_index = static_cast<guint>(run.start);
                attr->end_index = static_cast<guint>(run.end);
                // The list takes ownership of the attribute, and the layout later takes its own
                // reference to the list.
                pango_attr_list_insert(attrs, attr);
            }
        }
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }

    auto block = std::make_shared<const TextBlock>(layout, std::move(rich), style);
    if (cache.entries.size() >= kCacheLimit) {
        // Forget the least recently used half.
        std::vector<std::uint64_t> uses;
        uses.reserve(cache.entries.size());
        for (const auto& [k, entry] : cache.entries) uses.push_back(entry.lastUse);
        std::nth_element(uses.begin(), uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2), uses.end());
        // With 4096 entries this is the 2049th smallest use count, so the 2048 older entries go
        // and 2048 stay. Blocks that callers still hold live on through their shared pointers.
        const std::uint64_t cut = uses[uses.size() / 2];
        std::erase_if(cache.entries, [cut](const auto& item) { return item.second.lastUse < cut; });
    }
    cache.entries.insert_or_assign(std::move(key), CacheEntry{block, ++cache.uses});
    return block;
}

// Asks the one matched face only, and scans the text as given, so the characters of mark-up tags
// are checked too.
std::u32string TextLayout::MissingCharacters(std::string_view font, std::string_view text) {
    std::u32string missing;
    FontEngine& fonts = Fonts();
    std::unique_ptr<PangoFont, GObjectUnref> loaded;
    if (fonts.available) {
        // Any valid size will do, since which characters a font has does not depend on it.
        FontDescriptionPtr desc = Describe(font, 1);
        loaded.reset(pango_font_map_load_font(fonts.map.get(), fonts.context.get(), desc.get()));
    }
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        // These two results mean an invalid or a cut-off sequence; skipping one byte lets the scan
        // find the next valid character.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            ++p;
            continue;
        }
        p = g_utf8_next_char(p);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
        // Without a loaded font this is false for every character, so all of them are reported.
        const bool drawn = loaded && pango_font_has_char(loaded.get(), c);
        if (!drawn && missing.find(static_cast<char32_t>(c)) == std::u32string::npos)
            missing.push_back(static_cast<char32_t>(c));
    }
    return missing;
}

void TextLayout::Reload() {
    // The cached layouts were made with the old fonts and must go with them. Blocks held elsewhere
    // keep their old font context, because a Pango layout holds a reference to it.
    LayoutCache().entries.clear();
    FontSlot().reset();
}

std::size_t TextLayout::cachedLayouts() { return LayoutCache().entries.size(); }

}  // namespace engine
