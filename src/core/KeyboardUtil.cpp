#include "core/KeyboardUtil.h"

#include "engine/Time.h"

void KeyboardUtil::openKeyboard(std::string text, CallbackUpdateKeyboard update,
                                CallbackCompleteKeyboard complete, CallbackKeyboardPosition position,
                                Callback cancel, int maxChars) {
    cancelKeyboard();
    updateCallback = std::move(update);
    completeCallback = std::move(complete);
    positionCallback = std::move(position);
    cancelCallback = std::move(cancel);
    _maxChars = maxChars;
    _keyboard = engine::TouchScreenKeyboard::Open(std::move(text));
    if (positionCallback) positionCallback(engine::TouchScreenKeyboard::area());
}

void KeyboardUtil::cancelKeyboard() {
    if (!_keyboard) return;
    Forget();
    // Copies: a callback may open the next keyboard.
    if (Callback cancel = cancelCallback) cancel();
    if (CallbackKeyboardPosition position = positionCallback) position({0, 0, 0, 0});
}

void KeyboardUtil::completeKeyboard() {
    if (!_keyboard) return;
    const std::string text = Limited(_keyboard->text());
    Forget();
    if (CallbackCompleteKeyboard complete = completeCallback) complete(text);
}

void KeyboardUtil::Forget() {
    if (_keyboard->active()) _keyboard->Close();
    _keyboard.reset();
}

std::string KeyboardUtil::Limited(const std::string& text) const {
    if (_maxChars <= 0) return text;
    // The first _maxChars characters (UTF-8 sequences kept whole).
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == _maxChars) return text.substr(0, i);
        ++characters;
    }
    return text;
}

void KeyboardUtil::Update() {
    if (!_keyboard) return;
    const double now = engine::Time::time();
    if (now - _lastCursor > CursorRate) {
        _lastCursor = now;
        _cursorText = _cursorText.empty() ? CURSOR_INDICATOR : "";
    }
    switch (_keyboard->status()) {
        case engine::TouchScreenKeyboard::Status::Visible: {
            std::string text = Limited(_keyboard->text());
            if (text.size() != _keyboard->text().size()) _keyboard->SetText(text);
            if (CallbackUpdateKeyboard update = updateCallback) update(text, _cursorText);
            break;
        }
        case engine::TouchScreenKeyboard::Status::Canceled:
            cancelKeyboard();
            break;
        default:
            completeKeyboard();
            break;
    }
}
