/*
 * Turns a label's text into a list of line widths, and a layout's rectangle into two signed
 * bounds. LineWidths takes the widths from the laid-out Pango lines when the label can give a
 * layout, and otherwise falls back to EstimatedLineWidths, which wraps words itself. Both paths
 * give one entry a line, top to bottom.
 */
#include "engine/TextMeasure.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <string>

#include "engine/RichText.h"
#include "engine/TextLayout.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"

namespace engine {

namespace {
// Characters of each word (UTF-8 lead bytes), split at spaces.
std::vector<std::size_t> WordsOf(const std::string& paragraph) {
    std::vector<std::size_t> words;
    std::size_t count = 0;
    for (char c : paragraph) {
        if (c == ' ') {
            if (count) words.push_back(count);
            count = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    if (count) words.push_back(count);
    return words;
}

// Wraps greedily with every character 0.6 of the font size wide. At size 10 an em is 6, so "hello
// world" at wrap width 60 needs 30 + 6 + 30 = 66 and gives two lines of 30.
std::vector<float> EstimatedLineWidths(const Label& label) {
    const TextStyle style = label.textStyle();
    const float em = 0.6f * style.size;
    const std::string plain = RichText::Parse(label.text()).plain;
    std::vector<float> widths;
    std::size_t from = 0;
    // The bound is inclusive so that a text ending in a newline still gives its last, empty line,
    // of width 0.
    while (from <= plain.size()) {
        const std::size_t end = std::min(plain.find('\n', from), plain.size());
        float line = 0;
        for (std::size_t word : WordsOf(plain.substr(from, end - from))) {
            const float width = static_cast<float>(word) * em;
            // A word wider than the box stays whole on its own line, since an empty line never
            // breaks. A wrap width of zero or less turns wrapping off.
            if (line > 0 && style.wrapWidth > 0 && line + em + width > style.wrapWidth) {
                widths.push_back(line);
                line = width;
            } else {
                line += (line > 0 ? em : 0) + width;
            }
        }
        widths.push_back(line);
        from = end + 1;
    }
    return widths;
}
}  // namespace

std::vector<float> LineWidths(const Label& label) {
    if (label.text().empty()) return {};
    const TextBlockPtr block = label.Layout();
    if (!block) return EstimatedLineWidths(label);
    std::vector<float> widths;
    for (GSList* l = pango_layout_get_lines_readonly(block->layout()); l; l = l->next) {
        PangoRectangle logical;
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(l->data), nullptr, &logical);
        // Pango extents are in units of 1/PANGO_SCALE pixel, hence the two divisions to reach
        // world units.
        widths.push_back(static_cast<float>(logical.width) / PANGO_SCALE / TextLayout::kPixelsPerUnit);
    }
    return widths;
}

float RightBound(const LayoutContainer& layout) { return layout.rect().width; }
float LowerBound(const LayoutContainer& layout) { return -layout.rect().height; }

}  // namespace engine
