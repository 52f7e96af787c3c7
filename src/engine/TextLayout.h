#pragma once
// Text laid out by a real font engine: Pango shaping with HarfBuzz and rasterising with FreeType,
// over the client's own fonts only (Paths::FontsDir, Debian's DejaVu set), so that a text measures
// the same on every machine, and what is drawn is what was measured. Sizes are world units; text is
// laid out at kPixelsPerUnit pixels a unit with hinting off, so it scales to any camera unchanged.
// Colour mark-up (RichText.h) is measured without its tags. A font name picks among the client's
// families by the words it holds ("Mono", "Serif", "Bold", "Black"); any other is DejaVu Sans.
// Without fonts (an empty fonts folder) one line is logged, layout gives none and callers fall back.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RichText.h"
#include "engine/Vector.h"

typedef struct _PangoLayout PangoLayout;

namespace engine {

enum class TextAlignment { Left, Center, Right };
// Where a text's lines sit in a box taller than they are.
enum class TextVerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
    // A font name; empty for the default font.
    std::string font;
    // The em size in world units.
    float size = 0.3f;
    // Lines break between words (inside a word too long for a line) at this width; 0: only at
    // line breaks of the text.
    float wrapWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
};

// One line of the laid-out text: its bytes in the plain text.
struct TextLine {
    std::size_t start = 0;
    std::size_t length = 0;
};

// A text laid out once, measured and drawn from the same layout.
class TextBlock {
  public:
    TextBlock(PangoLayout* layout, RichText text, TextStyle style);
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // The logical size (line heights and advances), world units.
    Vector2 size() const { return size_; }
    // Where ink falls, from the logical box's upper left corner, y down, world units.
    const Rect& ink() const { return ink_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    const std::string& plainText() const { return text_.plain; }
    const std::vector<ColorRun>& colorRuns() const { return text_.runs; }
    const TextStyle& style() const { return style_; }
    // The font engine's layout, in pixels at TextLayout::kPixelsPerUnit.
    PangoLayout* layout() const { return layout_; }

  private:
    PangoLayout* layout_;
    RichText text_;
    TextStyle style_;
    Vector2 size_;
    Rect ink_;
    std::vector<TextLine> lines_;
};
using TextBlockPtr = std::shared_ptr<const TextBlock>;

class TextLayout {
  public:
    static constexpr float kPixelsPerUnit = 100;

    // Whether the client's fonts were found (reads them on first use).
    static bool Available();
    // The text laid out in the style, or null without fonts. Layouts are cached by text and style.
    static TextBlockPtr Layout(std::string_view text, const TextStyle& style);
    // The characters of the text that the named font cannot draw, each once, in the order they
    // first appear (control characters aside). Every character without fonts.
    static std::u32string MissingCharacters(std::string_view font, std::string_view text);
    // The family a font name stands for, with " Bold" when it names a bold face.
    static std::string FaceFor(std::string_view font);

    // Reads the fonts folder again (after Paths::SetFontsDir) and empties the cache.
    static void Reload();
    static std::size_t cachedLayouts();
};

}  // namespace engine
