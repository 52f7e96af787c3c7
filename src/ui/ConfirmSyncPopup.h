#pragma once
// The account question: the account this device used so far against the one that goes with the
// publisher login, and a warning about losing the local progress when the device's account is not
// linked to a publisher account.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class GetUserAccountResponse;

class ConfirmSyncPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ConfirmSyncPopup";

    engine::Handle<engine::Label> oldNameLabel;
    engine::Handle<engine::Label> oldLevelLabel;
    engine::Handle<engine::Label> newNameLabel;
    engine::Handle<engine::Label> newLevelLabel;
    engine::Handle<engine::GameObject> localSaveAlert;

    // The answers go to the account manager, which lives above this folder: whoever opens the
    // popup sets them.
    std::function<void()> OnConfirmYes;
    std::function<void()> OnConfirmNo;

    using Popup::Init;
    ConfirmSyncPopup& Init(const GetUserAccountResponse& response, bool hasQorvId);
    // The confirm button: take the proposed account.
    void ConfirmSync();
    // The refuse button: keep the device's account.
    void DoNotSync();

    // Registers the template (the four labels, the alert and the two buttons) unless one is
    // registered already.
    static void RegisterTemplate();
};
