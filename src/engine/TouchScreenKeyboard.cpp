/*
 * Keeps track of the one open keyboard and edits its text until it ends. The shared slot is a weak
 * pointer, so whoever called Open owns the keyboard, and dropping it also closes it. Submit,
 * Cancel, Close and a later Open all end it through Finish.
 */
#include "engine/TouchScreenKeyboard.h"

#include "engine/Screen.h"

namespace engine {
namespace {

std::weak_ptr<TouchScreenKeyboard>& OpenKeyboard() {
    static std::weak_ptr<TouchScreenKeyboard> open;
    return open;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(std::string text) {
    // The previous keyboard is finished before the new one takes the slot.
    if (auto previous = Current()) previous->Finish(Status::LostFocus);
    auto keyboard = std::make_shared<TouchScreenKeyboard>(std::move(text));
    OpenKeyboard() = keyboard;
    return keyboard;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
    auto keyboard = OpenKeyboard().lock();
    return keyboard && keyboard->active() ? keyboard : nullptr;
}

bool TouchScreenKeyboard::visible() {
    return Current() != nullptr;
}

Rect TouchScreenKeyboard::area() {
    if (!visible()) return {};
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // With a screen 1000 pixels high the strip is 400 high.
    return {0, 0, width, height * kHeightShare};
}

void TouchScreenKeyboard::Close() {
    Finish(Status::LostFocus);
}

void TouchScreenKeyboard::Type(std::string_view characters) {
    if (active()) text_ += characters;
}

// Removes a whole code point: for "é", bytes C3 A9, the loop steps back from A9 to C3 and both go.
void TouchScreenKeyboard::Backspace() {
    if (!active() || text_.empty()) return;
    // One character: the last byte and the UTF-8 continuation bytes before it.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
}

void TouchScreenKeyboard::Submit() {
    Finish(Status::Done);
}

void TouchScreenKeyboard::Cancel() {
    Finish(Status::Canceled);
}

// The first ending wins; later calls leave the status alone. The slot is cleared only if it holds
// this keyboard, so one constructed directly cannot unregister another.
void TouchScreenKeyboard::Finish(Status status) {
    if (!active()) return;
    status_ = status;
    if (OpenKeyboard().lock().get() == this) OpenKeyboard().reset();
}

}  // namespace engine
