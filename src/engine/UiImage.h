#pragma once
// The engine's own UI image and UI text (its canvas elements, beside the sprite toolkit's SpriteView
// and the text renderer's Label): a tinted rectangle, and a plain text with a colour.
#include <string>

#include "engine/UiColor.h"
#include "engine/UiWidget.h"

namespace engine {

class Image : public Widget {
  public:
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    std::string Describe() const override;

  private:
    Color color_;
};

class Text : public Widget {
  public:
    Text() = default;
    explicit Text(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    std::string Describe() const override;

  private:
    std::string text_;
    Color color_;
};

}  // namespace engine
