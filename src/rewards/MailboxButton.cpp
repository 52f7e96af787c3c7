#include "rewards/MailboxButton.h"

#include "core/Managers.h"
#include "engine/ComponentTypes.h"
#include "engine/UiButton.h"
#include "rewards/MailboxManager.h"
#include "rewards/MailboxPopup.h"
#include "ui/PopupManager.h"

void MailboxButton::Awake() {
    const auto take = [this](engine::Handle<engine::GameObject>& part, const char* name) {
        if (!part) part = gameObject().Find(name);
    };
    take(NewItemsNotification, "NewItemsNotification");
    take(EmptyUp, "EmptyUp");
    take(EmptyDown, "EmptyDown");
    take(FullUp, "FullUp");
    take(FullDown, "FullDown");
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, [this](engine::Vector2) { ShowMailboxPopup(); });
        button->onPress.AddListener(*this, [this](engine::Vector2) { Pressed(true); });
        button->onRelease.AddListener(*this, [this](engine::Vector2) { Pressed(false); });
    }
}

void MailboxButton::Start() {
    if (MailboxManager* mailbox = Managers::Mailbox())
        mailbox->Updated().AddListener(*this, [this] { OnMailboxUpdated(); });
    OnMailboxUpdated();
}

void MailboxButton::OnMailboxUpdated() {
    const MailboxManager* mailbox = Managers::Mailbox();
    if (NewItemsNotification) NewItemsNotification->SetActive(mailbox && mailbox->HasNewMail());
    const bool full = mailbox && mailbox->HasUnreadMail();
    upState_ = full ? FullUp : EmptyUp;
    downState_ = full ? FullDown : EmptyDown;
    if (FullUp) FullUp->SetActive(full);
    if (EmptyUp) EmptyUp->SetActive(!full);
    if (FullDown) FullDown->SetActive(false);
    if (EmptyDown) EmptyDown->SetActive(false);
}

void MailboxButton::Pressed(bool down) {
    if (upState_) upState_->SetActive(!down);
    if (downState_) downState_->SetActive(down);
}

MailboxPopup* MailboxButton::ShowMailboxPopup() {
    PopupManager* popups = Managers::Popup();
    MailboxPopup* popup = popups ? popups->Load<MailboxPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init();
    popup->Show();
    return popup;
}

void MailboxButton::RegisterComponentType() {
    engine::ComponentTypes::Register<MailboxButton>(kTypeName);
}
