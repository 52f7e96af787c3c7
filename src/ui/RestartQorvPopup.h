#pragma once
// The instructions to sign out of the publisher account and in again, worded for the build: on
// the web the player signs out on the publisher's page, on the desktop the game closes and
// forgets its credentials, on a phone the publisher button opens the publisher's window.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class RestartQorvPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RestartQorvPopup";

    engine::Handle<engine::GameObject> qorvButton;
    engine::Handle<engine::GameObject> restartButton;
    engine::Handle<engine::Label> title;
    engine::Handle<engine::Label> description;

    void Show() override;
    // The publisher button: the publisher SDK's window, when the SDK is there and ready.
    void ShowQorvPopup();
    // The restart button: the credentials go when the popup does, and the application quits.
    void RestartGameAndSteamCredentials();
    void OnDestroy() override;

    // What forgetting the stored account does (the account and player managers live above this
    // folder); the composition root fills it.
    static void SetRemoveCredentials(std::function<void()> remove);

    // Registers the template (title, description, publisher and restart buttons) unless one is
    // registered already.
    static void RegisterTemplate();

  private:
    bool removeCredentials_ = false;
};
