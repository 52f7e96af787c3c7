#include "ui/ConfirmPopup.h"

#include "engine/Templates.h"
#include "ui/DialogParts.h"

ConfirmPopup& ConfirmPopup::Init(const std::string& title, const std::string& message,
                                 ConfirmHandler onConfirm) {
    Popup::Init();
    if (Title) Title->SetText(title);
    if (Message) Message->SetText(message);
    onConfirm_ = std::move(onConfirm);
    answered_ = false;
    return *this;
}

void ConfirmPopup::Answer(bool yes) {
    answered_ = true;
    // The handler may close or replace this popup: it is called on a copy.
    const ConfirmHandler handler = onConfirm_;
    if (handler) handler(yes);
}

void ConfirmPopup::OnYes() {
    if (answered_) return;
    const engine::LifetimeWatch self = Watch();
    Answer(true);
    if (self.Alive()) Hide();
}

void ConfirmPopup::Hide() {
    const engine::LifetimeWatch self = Watch();
    if (!answered_) Answer(false);
    if (self.Alive()) Popup::Hide();
}

void ConfirmPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ConfirmPopup& popup = root.AddComponent<ConfirmPopup>();
        popup.Title = &dialogparts::Text(root, "Title");
        popup.Message = &dialogparts::Text(root, "Message");
        popup.YesButton =
            &dialogparts::Button(root, "YesButton", {1.5f, -2.0f, 0}, popup, [&popup] { popup.OnYes(); });
        popup.NoButton =
            &dialogparts::Button(root, "NoButton", {-1.5f, -2.0f, 0}, popup, [&popup] { popup.Hide(); });
        dialogparts::Text(popup.YesButton->gameObject(), "Text", "Yes");
        dialogparts::Text(popup.NoButton->gameObject(), "Text", "No");
    });
}
