/*
 * Builds and fills the popup that asks the player to update the client. The registered template
 * creates the labels and the button, Init later writes the localized texts, and a tap on the
 * button goes through GetUpdate to the platform helper.
 */
#include "ui/NewUpdatePopup.h"

#include "core/LocalizationUtil.h"
#include "core/PlatformUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"

using Quobbly::Utils::LocalizationUtil;

NewUpdatePopup& NewUpdatePopup::Init() {
    Popup::Init();
    if (Title) Title->SetText(LocalizationUtil::LocalizeUI("New Version!"));
    if (Message)
        Message->SetText(LocalizationUtil::LocalizeUI("A new update is available!  Please update now."));
    return *this;
}

void NewUpdatePopup::GetUpdate() {
    PlatformUtil::GetClientUpdate();
}

void NewUpdatePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    // Title and Message are created without text here, so the popup shows none until Init has run.
    // Init tests both handles, so another template under this name may leave them out.
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        NewUpdatePopup& popup = root.AddComponent<NewUpdatePopup>();
        popup.Title = &engine::GameObject::Create("Title", &root).AddComponent<engine::Label>();
        popup.Message = &engine::GameObject::Create("Message", &root).AddComponent<engine::Label>();
        engine::GameObject& button = engine::GameObject::Create("UpdateButton", &root);
        button.transform().SetLocalPosition({0, -1.5f, 0});
        auto& update = button.AddComponent<engine::Button>();
        update.SetSize({2.5f, 0.8f});
        update.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.GetUpdate(); });
        engine::GameObject::Create("Text", &button).AddComponent<engine::Label>("Update");
    });
}
