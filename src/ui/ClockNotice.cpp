/*
 * Passes clock notices on to the screen manager and the popup manager. Without a screen manager
 * the touch switch does nothing.
 */
#include "ui/ClockNotice.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

void ClockNotice::SetTouchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

void ClockNotice::ShowMessage(const std::string& text, std::function<void()> onHide) {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        // onHide is not called on this path, since no message was there to hide.
        SLog::Default::Warn("No popup manager for the message: " + text);
        return;
    }
    popups->Message(text, {}, [onHide = std::move(onHide)](Popup&) {
        if (onHide) onHide();
    });
}
