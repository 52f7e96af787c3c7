/*
 * Turns a label's settings into a text style, lays the text out with it and measures the result,
 * or estimates the size when there is no layout. Nothing is stored between calls here, so each one
 * works from the current text, font and rectangle.
 */
#include "engine/UiLabel.h"

#include <algorithm>
#include <cstddef>

#include "engine/SortingLayer.h"
#include "engine/UiTree.h"

namespace engine {

void Label::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : SortingLayer::kDefaultId;
}

TextStyle Label::textStyle() const {
    TextStyle style;
    style.font = font_;
    style.size = fontSize_ * kUnitsPerFontSize;
    // The margins are kept free: the text wraps inside them.
    style.wrapWidth = rect().width > 0 ? std::max(0.0f, rect().width - margin_.left - margin_.right) : 0.0f;
    style.alignment = alignment_;
    return style;
}

TextBlockPtr Label::Layout() const {
    if (text_.empty()) return nullptr;
    return TextLayout::Layout(text_, textStyle());
}

Vector2 Label::PreferredSize() const {
    if (text_.empty()) return {};
    const Vector2 margins{margin_.left + margin_.right, margin_.top + margin_.bottom};
    if (TextBlockPtr block = Layout()) return block->size() + margins;
    // No fonts: lines of 1.2 em, characters of 0.6 em.
    const TextStyle style = textStyle();
    // Mark-up is stripped first so that tags do not count as characters.
    const std::string plain = RichText::Parse(text_).plain;
    // A text without a line break still takes one line, hence the start at 1.
    std::size_t lines = 1, longest = 0, current = 0;
    for (char c : plain) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (top bits 10) never get here, so a two-byte letter counts
            // once.
            longest = std::max(longest, ++current);
        }
    }
    // At a style size of 0.3, two lines with a longest of 10 characters give 1.8 by 0.72 before
    // margins.
    return Vector2{static_cast<float>(longest) * 0.6f * style.size, static_cast<float>(lines) * 1.2f * style.size} +
           margins;
}

std::string Label::Describe() const {
    std::string out = "Label " + UiTree::Quote(text_);
    if (!visible_) out += " hidden";
    return out;
}

}  // namespace engine
