#pragma once
// A text element. The text is kept as given, colour mark-up ("<color=red>…</color>") included.
// A text placed in the world (not on a canvas) is drawn among the renderers: by the id of its
// sorting layer (SortingLayer.h) and its sorting order there.
#include <string>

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

    std::string Describe() const override;

  private:
    std::string text_;
    Color color_;
    bool visible_ = true;
    float fontSize_ = 1;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    Margin margin_;
};

}  // namespace engine
