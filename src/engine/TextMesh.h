#pragma once
// A text placed in the world and drawn by its object's mesh renderer: its colour is the colour of
// that renderer's own material (the renderer is added with the text when missing).
#include <string>

#include "engine/Component.h"
#include "engine/UiColor.h"

namespace engine {

class TextMesh : public Component {
  public:
    TextMesh() = default;
    explicit TextMesh(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The renderer's material colour; white without a material.
    Color color() const;
    void SetColor(Color color);

    void Awake() override;

  private:
    std::string text_;
};

}  // namespace engine
