/*
 * Edits a UTF-8 string by whole code points. TypeText, Backspace and SetMaxLength all go through
 * SetText, which cuts to the limit, ignores unchanged text and raises onValueChanged. Update turns
 * keys into Backspace and Submit only while the field is focused and interactable.
 */
#include "engine/UiTextInput.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiTree.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx; the mask keeps the top two bits.
    return (c & 0xC0) == 0x80;
}

// Cuts `text` after `max` code points (0: no limit), never inside a UTF-8 sequence.
void CutToLength(std::string& text, std::size_t max) {
    if (max == 0) return;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Tested at the first byte of the next character, so the one before keeps all its bytes:
        // with max 1, a two-byte letter followed by a one-byte letter is cut to 2 bytes.
        if (count == max) {
            text.resize(i);
            return;
        }
        ++count;
    }
}
}  // namespace

TextInput::TextInput() {
    SetRaycastTarget(true);
}

void TextInput::SetText(std::string text, bool notify) {
    CutToLength(text, maxLength_);
    if (text == text_) return;
    text_ = std::move(text);
    if (notify) onValueChanged.Invoke(text_);
}

void TextInput::SetMaxLength(std::size_t length) {
    maxLength_ = length;
    // Applies the new limit to the present text, raising onValueChanged if that shortens it.
    SetText(text_);
}

void TextInput::Focus() {
    if (focused_) return;
    for (TextInput* other : GameObject::FindObjectsOfType<TextInput>(true))
        if (other != this) other->focused_ = false;
    focused_ = true;
}

bool TextInput::TypeText(std::string_view typed) {
    if (!focused_ || typed.empty()) return false;
    std::string before = text_;
    SetText(text_ + std::string(typed));
    // In a full field the added text is cut off again, so this gives false.
    return text_ != before;
}

void TextInput::Backspace() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    SetText(text_.substr(0, end));
}

void TextInput::Submit() {
    // Dropped before the event, so a listener that calls Focus() keeps the field focused.
    focused_ = false;
    // A copy, so a listener that changes the text does not alter the string being delivered.
    std::string submitted = text_;
    onSubmit.Invoke(submitted);
}

std::string TextInput::Describe() const {
    std::string out = "TextInput " + UiTree::Quote(text_);
    if (focused_) out += " focused";
    return out + InteractableSuffix();
}

void TextInput::Update() {
    LifetimeWatch alive = Watch();
    Widget::Update();
    if (!alive.Alive() || !focused_ || !interactable()) return;
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) Submit();
}

void TextInput::OnDisable() {
    Widget::OnDisable();
    focused_ = false;
}

void TextInput::OnPointerClick(Vector2 /*world*/) {
    Focus();
}

}  // namespace engine
