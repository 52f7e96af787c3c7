#pragma once
// A text field. A tap focuses it (and unfocuses any other); while focused, Return submits (raising
// onSubmit and dropping focus) and Backspace removes the last character. Typed text comes through
// TypeText (the on-screen keyboard, a test or a script). Text longer than maxLength characters
// (code points, not bytes; 0 means no limit) is cut. The display draws the text, or the placeholder
// while it is empty, inside the field unless a view of the field's own shows it.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/UiEvent.h"
#include "engine/UiWidget.h"

namespace engine {

class TextInput : public Widget {
  public:
    TextInput();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    void SetText(std::string text, bool notify = true);
    const std::string& placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string text) { placeholder_ = std::move(text); }
    std::size_t maxLength() const { return maxLength_; }
    // False where a label of the field's template shows what is typed.
    bool drawsText() const { return drawsText_; }
    void SetDrawsText(bool draws) { drawsText_ = draws; }
    void SetMaxLength(std::size_t length);

    bool isFocused() const { return focused_; }
    void Focus();
    void Blur() { focused_ = false; }
    // Appends at the end when focused; returns whether the text changed.
    bool TypeText(std::string_view typed);
    void Backspace();
    // Raises onSubmit with the current text and drops focus.
    void Submit();

    std::string Describe() const override;
    void Update() override;
    void OnDisable() override;

  protected:
    void OnPointerClick(Vector2 world) override;

  private:
    std::string text_;
    std::string placeholder_;
    std::size_t maxLength_ = 0;
    bool focused_ = false;
    bool drawsText_ = true;
};

}  // namespace engine
