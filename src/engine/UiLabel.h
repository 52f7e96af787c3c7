#pragma once
// A text element. The text is kept as given, colour mark-up ("<color=red>…</color>") included.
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

    std::string Describe() const override;

  private:
    std::string text_;
    Color color_;
    bool visible_ = true;
    float fontSize_ = 1;
};

}  // namespace engine
