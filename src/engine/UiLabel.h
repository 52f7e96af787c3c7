#pragma once
// A text element. The text is kept as given, colour mark-up ("<color=red>…</color>") included.
// A text placed in the world (not on a canvas) is drawn among the renderers: by the id of its
// sorting layer (SortingLayer.h) and its sorting order there.
// The text is laid out by the font engine (TextLayout.h) in the label's font at its font size,
// wrapping at its rectangle's width (no wrapping while the rectangle has no width); a font size is
// a tenth of a world unit.
#include <string>

#include "engine/TextLayout.h"
#include "engine/UiColor.h"
#include "engine/UiWidget.h"

namespace engine {

class Label : public Widget {
  public:
    Label() = default;
    explicit Label(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Drawn or not, independently of the object's active flag.
    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // Empty for the default font.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    // Where the text sits in the rectangle: centred both ways unless set.
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    TextVerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(TextVerticalAlignment alignment) { verticalAlignment_ = alignment; }
    int sortingLayerID() const { return sortingLayerID_; }
    // An id the sorting-layer table does not hold puts the text on the default layer.
    void SetSortingLayerID(int id);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Space kept free inside the text's box, in world units.
    struct Margin {
        float left = 0, top = 0, right = 0, bottom = 0;
        constexpr bool operator==(const Margin&) const = default;
    };
    const Margin& margin() const { return margin_; }
    void SetMargin(Margin margin) { margin_ = margin; }

    static constexpr float kUnitsPerFontSize = 0.1f;
    // How the text is laid out now.
    TextStyle textStyle() const;
    // The laid-out text; null without fonts.
    TextBlockPtr Layout() const;
    // The size the text takes at the rectangle's width, margins included, world units. Without
    // fonts, an estimate from line and character counts.
    Vector2 PreferredSize() const;
    float preferredWidth() const { return PreferredSize().x; }
    float preferredHeight() const { return PreferredSize().y; }

    std::string Describe() const override;

  private:
    std::string text_;
    std::string font_;
    TextAlignment alignment_ = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment_ = TextVerticalAlignment::Middle;
    Color color_;
    bool visible_ = true;
    float fontSize_ = 3;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    Margin margin_;
};

}  // namespace engine
