/*
 * Registers itself as the current message service while enabled and hands each text to the popup
 * manager, or logs it when there is none.
 */
#include "ui/UserMessages.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "ui/PopupManager.h"

void UserMessages::OnEnable() {
    IUserMessage::SetCurrent(this, Watch());
}

void UserMessages::OnDisable() {
    // Another instance may have registered since; its registration must survive this one's
    // disabling.
    if (IUserMessage::Current() == this) IUserMessage::SetCurrent(nullptr, {});
}

void UserMessages::Message(const std::string& text, float seconds, float offsetY, float width, float height) {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        SLog::Manager::Warn("No popup manager for the message: {0}", text);
        return;
    }
    popups->Message(text, {}, {}, seconds, offsetY, width, height);
}
