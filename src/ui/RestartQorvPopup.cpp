/*
 * Picks one of two buttons and a text by the running platform, and carries out what the buttons
 * ask. RegisterTemplate builds the objects and wires each button to its method, and Show later
 * decides which of them is visible. The restart path runs in two steps: the button only sets
 * removeCredentials_ and quits, and OnDestroy then calls the function that SetRemoveCredentials
 * stored. That function has to be stored before the popup is destroyed, or the credentials stay
 * and an error is logged.
 */
#include "ui/RestartQorvPopup.h"

#include "core/InterfaceSlots.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "platform/QorvaneAPI.h"

namespace {

// One slot for the whole program, outside any popup, so it can be filled before a popup exists.
HookSlot<void()> removeCredentialsHook("RestartQorvPopup::SetRemoveCredentials");

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// On a platform outside the three groups the buttons and the text stay as they were before the
// call.
void RestartQorvPopup::Show() {
    Popup::Show();
    using engine::RuntimePlatform;
    const RuntimePlatform platform = engine::Application::platform();
    if (platform == RuntimePlatform::WebGLPlayer) {
        SetShown(qorvButton, false);
        SetShown(restartButton, false);
        if (description)
            description->SetText(
                "Please sign out on the Qorv Webpage and wait for the game to restart, then Sign Back again "
                "once "
                "you see the green LOGIN instruction on the game screen.");
    } else if (platform == RuntimePlatform::OSXPlayer || platform == RuntimePlatform::WindowsPlayer) {
        SetShown(qorvButton, false);
        SetShown(restartButton, true);
        if (description) {
            description->SetText(
                "Please close the game, then open it back through Steam. Further instructions will appear.");
            // Only the desktop text changes the font size; the other branches leave it as it is.
            description->SetFontSize(3.25f);
        }
    } else if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer) {
        SetShown(qorvButton, true);
        SetShown(restartButton, false);
        if (description) description->SetText("Please sign out, then sign back into your Qorv account.");
    }
}

void RestartQorvPopup::ShowQorvPopup() {
    platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    if (!api || !api->IsReady() || !api->Mobile()) return;
    api->Mobile()->OpenQorvaneWindow("");
}

void RestartQorvPopup::RestartGameAndSteamCredentials() {
    // Set before quitting, because OnDestroy reads it; a popup destroyed without this button
    // leaves the credentials alone.
    removeCredentials_ = true;
    engine::Application::Quit();
}

void RestartQorvPopup::OnDestroy() {
    Popup::OnDestroy();
    if (!removeCredentials_) return;
    if (const auto& remove = removeCredentialsHook.Get()) {
        remove();
    } else {
        SLog::Default::Error("No one to remove the stored credentials");
    }
}

void RestartQorvPopup::SetRemoveCredentials(std::function<void()> remove) {
    removeCredentialsHook.Set(std::move(remove));
}

void RestartQorvPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RestartQorvPopup& popup = root.AddComponent<RestartQorvPopup>();
        popup.title = &engine::GameObject::Create("Title", &root).AddComponent<engine::Label>();
        popup.description = &engine::GameObject::Create("Description", &root).AddComponent<engine::Label>();
        engine::GameObject& qorv = engine::GameObject::Create("QorvButton", &root);
        qorv.transform().SetLocalPosition({0, -1.5f, 0});
        auto& openQorv = qorv.AddComponent<engine::Button>();
        openQorv.SetSize({2.5f, 0.8f});
        openQorv.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowQorvPopup(); });
        engine::GameObject& restart = engine::GameObject::Create("RestartButton", &root);
        // Same place as the other button, as each branch of Show leaves at most one of them
        // visible.
        restart.transform().SetLocalPosition({0, -1.5f, 0});
        auto& quit = restart.AddComponent<engine::Button>();
        quit.SetSize({2.5f, 0.8f});
        quit.onClick.AddListener(popup,
                                 [&popup](engine::Vector2) { popup.RestartGameAndSteamCredentials(); });
        popup.qorvButton = qorv.handle();
        popup.restartButton = restart.handle();
    });
}
