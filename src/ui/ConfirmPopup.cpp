/*
 * Asks a yes/no question and passes the answer to one handler. The yes button goes through OnYes
 * and the no button through Hide, and both meet in Answer, whose answered_ flag keeps the closing
 * that follows a yes from also reporting a no. Init must run for each new question, because it
 * sets the handler and clears that flag.
 */
#include "ui/ConfirmPopup.h"

#include "engine/Templates.h"
#include "engine/SlicedArt.h"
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
    // Set before the handler runs: if the handler hides this popup, Hide finds the question
    // answered and does not call the handler a second time with false.
    answered_ = true;
    // The handler may close or replace this popup: it is called on a copy.
    const ConfirmHandler handler = onConfirm_;
    if (handler) handler(yes);
}

void ConfirmPopup::OnYes() {
    // A second click on yes is ignored.
    if (answered_) return;
    // The handler may destroy this popup, so no member may be touched after Answer until the watch
    // says the object still exists.
    const engine::LifetimeWatch self = Watch();
    Answer(true);
    if (self.Alive()) Hide();
}

void ConfirmPopup::Hide() {
    const engine::LifetimeWatch self = Watch();
    // A popup closed without a yes counts as a no; after OnYes the flag is already set and this is
    // skipped.
    if (!answered_) Answer(false);
    if (self.Alive()) Popup::Hide();
}

void ConfirmPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ConfirmPopup& popup = root.AddComponent<ConfirmPopup>();
        // The panel behind the question and its two answers.
        engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
        panel.transform().SetLocalPosition({0, 0, 0.5f});
        engine::Sliced(panel.AddComponent<engine::SpriteView>("popup_frame")).SetSize({9.0f, 5.6f});
        popup.Title = &dialogparts::Text(root, "Title");
        popup.Message = &dialogparts::Text(root, "Message");
        popup.YesButton =
            &dialogparts::Button(root, "YesButton", {1.5f, -2.0f, 0}, popup, [&popup] { popup.OnYes(); });
        // The no button needs no method of its own, since Hide gives the false answer.
        popup.NoButton =
            &dialogparts::Button(root, "NoButton", {-1.5f, -2.0f, 0}, popup, [&popup] { popup.Hide(); });
        engine::Sliced(popup.YesButton->gameObject().AddComponent<engine::SpriteView>("btn_green"))
            .SetSize({2.5f, 0.8f});
        engine::Sliced(popup.NoButton->gameObject().AddComponent<engine::SpriteView>("btn_red")).SetSize({2.5f, 0.8f});
        dialogparts::Text(popup.YesButton->gameObject(), "Text", "Yes");
        dialogparts::Text(popup.NoButton->gameObject(), "Text", "No");
    });
}
