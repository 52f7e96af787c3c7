/*
 * Shows two accounts side by side and lets the player choose between them. Init fills the labels
 * from the server's response, and the two buttons lead to ConfirmSync and DoNotSync, which close
 * the popup and then call the matching callback. Whoever opens the popup sets the callbacks before
 * a button can be clicked. A plain Hide calls neither of them.
 */
#include "ui/ConfirmSyncPopup.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "records/ServiceUserData.h"
#include "responses/AccountResponses.h"
#include "ui/DialogParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Writes one account into its two labels. A null user shows an empty name and level 0, and a label
// that is not set is skipped.
void ShowAccount(const std::shared_ptr<ServiceUserData>& user, const engine::Handle<engine::Label>& name,
                 const engine::Handle<engine::Label>& level) {
    if (name)
        name->SetText(LocalizationUtil::getLocalizedString("UI Text/Name:", "") + " " +
                      (user ? user->Name : ""));
    if (level)
        level->SetText(LocalizationUtil::getLocalizedString("UI Text/Level:", "Level:") + " " +
                       std::to_string(user ? user->Level : 0));
}

}  // namespace

ConfirmSyncPopup& ConfirmSyncPopup::Init(const GetUserAccountResponse& response, bool hasQorvId) {
    Popup::Init();
    ShowAccount(response.UserData, oldNameLabel, oldLevelLabel);
    ShowAccount(response.NewUserData, newNameLabel, newLevelLabel);
    // The warning shows only when hasQorvId is false.
    if (localSaveAlert) localSaveAlert->SetActive(!hasQorvId);
    return *this;
}

void ConfirmSyncPopup::ConfirmSync() {
    // Copied first because hiding may destroy the popup and its members with it. The callback runs
    // last, so it can open another popup after this one was told to close.
    const std::function<void()> answer = OnConfirmYes;
    Hide();
    if (answer) answer();
}

void ConfirmSyncPopup::DoNotSync() {
    // The same order as in ConfirmSync: copy, hide, then call the local copy.
    const std::function<void()> answer = OnConfirmNo;
    Hide();
    if (answer) answer();
}

void ConfirmSyncPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ConfirmSyncPopup& popup = root.AddComponent<ConfirmSyncPopup>();
        const auto label = [&root](const char* name) {
            return &engine::GameObject::Create(name, &root).AddComponent<engine::Label>();
        };
        popup.oldNameLabel = label("OldName");
        popup.oldLevelLabel = label("OldLevel");
        popup.newNameLabel = label("NewName");
        popup.newLevelLabel = label("NewLevel");
        popup.localSaveAlert = engine::GameObject::Create("LocalSaveAlert", &root).handle();
        // The confirming button sits at x -1.5 and the refusing one at 1.5, the reverse of
        // ConfirmPopup's yes and no.
        dialogparts::Button(root, "ConfirmButton", {-1.5f, -2.0f, 0}, popup,
                            [&popup] { popup.ConfirmSync(); });
        dialogparts::Button(root, "RefuseButton", {1.5f, -2.0f, 0}, popup, [&popup] { popup.DoNotSync(); });
    });
}
