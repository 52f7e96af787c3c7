#pragma once
// Drives the on-screen keyboard for the screen navigator, which owns one and steps it once per
// frame: while the keyboard is up the update callback gets its text (cut to the limit) and a
// blinking cursor; when the player closes it the complete or cancel callback runs, and the
// position callback hears the keyboard's screen area when it opens and the empty area when it is
// cancelled.
#include <functional>
#include <memory>
#include <string>

#include "engine/TouchScreenKeyboard.h"
#include "engine/Vector.h"

class KeyboardUtil {
  public:
    static constexpr const char* CURSOR_INDICATOR = "|";

    using CallbackUpdateKeyboard = std::function<void(const std::string& text, const std::string& cursor)>;
    using CallbackCompleteKeyboard = std::function<void(const std::string& text)>;
    using CallbackKeyboardPosition = std::function<void(engine::Rect area)>;
    using Callback = std::function<void()>;

    // Seconds of game time between cursor blinks.
    double CursorRate = 1;

    // Cancels a keyboard already open, then opens one with the text; 0 characters means no limit.
    void openKeyboard(std::string text, CallbackUpdateKeyboard update, CallbackCompleteKeyboard complete,
                      CallbackKeyboardPosition position, Callback cancel, int maxChars = 0);
    void cancelKeyboard();
    void completeKeyboard();
    // The per-frame step.
    void Update();

    bool isOpen() const { return _keyboard != nullptr; }
    const std::string& cursorText() const { return _cursorText; }

  private:
    // The text within the limit.
    std::string Limited(const std::string& text) const;
    // Forgets the keyboard, closing it if the player has not.
    void Forget();

    double _lastCursor = 0;
    std::string _cursorText;
    int _maxChars = 0;
    std::shared_ptr<engine::TouchScreenKeyboard> _keyboard;
    CallbackUpdateKeyboard updateCallback;
    CallbackCompleteKeyboard completeCallback;
    CallbackKeyboardPosition positionCallback;
    Callback cancelCallback;
};
