#pragma once
// The on-screen keyboard. Opening one shows it over the lower part of the screen with a text; it
// stays visible until the player confirms (Done) or cancels it (Canceled), or another keyboard is
// opened or the game closes it (LostFocus). Only one is open at a time. Tests and the executable's
// script mode type on it as the player would.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Vector.h"

namespace engine {

class TouchScreenKeyboard {
  public:
    enum class Status { Visible, Done, Canceled, LostFocus };
    // The share of the screen's height the keyboard covers.
    static constexpr float kHeightShare = 0.4f;

    // Shows a keyboard with the text; the one open before loses focus.
    static std::shared_ptr<TouchScreenKeyboard> Open(std::string text);
    // The open keyboard, or null.
    static std::shared_ptr<TouchScreenKeyboard> Current();
    static bool visible();
    // The screen rectangle the open keyboard covers, in pixels from the lower left; empty when none
    // is open.
    static Rect area();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Status status() const { return status_; }
    bool active() const { return status_ == Status::Visible; }
    // Closes the keyboard from the game's side (active = false).
    void Close();

    // The player: types characters at the end, removes the last character, confirms, cancels.
    void Type(std::string_view characters);
    void Backspace();
    void Submit();
    void Cancel();

    explicit TouchScreenKeyboard(std::string text) : text_(std::move(text)) {}

  private:
    void Finish(Status status);

    std::string text_;
    Status status_ = Status::Visible;
};

}  // namespace engine
