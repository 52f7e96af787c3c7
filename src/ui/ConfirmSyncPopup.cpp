#include "ui/ConfirmSyncPopup.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "responses/AccountResponses.h"
#include "records/ServiceUserData.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void ShowAccount(const std::shared_ptr<ServiceUserData>& user, const engine::Handle<engine::Label>& name,
                 const engine::Handle<engine::Label>& level) {
    if (name)
        name->SetText(LocalizationUtil::getLocalizedString("UI Text/Name:", "") + " " +
                      (user ? user->Name : ""));
    if (level)
        level->SetText(LocalizationUtil::getLocalizedString("UI Text/Level:", "Level:") + " " +
                       std::to_string(user ? user->Level : 0));
}

void AddButton(engine::GameObject& root, const char* name, float x, std::function<void()> click,
               const engine::Component& owner) {
    engine::GameObject& object = engine::GameObject::Create(name, &root);
    object.transform().SetLocalPosition({x, -2.0f, 0});
    auto& button = object.AddComponent<engine::Button>();
    button.SetSize({2.5f, 0.8f});
    button.onClick.AddListener(owner, [click = std::move(click)](engine::Vector2) { click(); });
}

}  // namespace

ConfirmSyncPopup& ConfirmSyncPopup::Init(const GetUserAccountResponse& response, bool hasQorvId) {
    Popup::Init();
    ShowAccount(response.UserData, oldNameLabel, oldLevelLabel);
    ShowAccount(response.NewUserData, newNameLabel, newLevelLabel);
    if (localSaveAlert) localSaveAlert->SetActive(!hasQorvId);
    return *this;
}

void ConfirmSyncPopup::ConfirmSync() {
    const std::function<void()> answer = OnConfirmYes;
    Hide();
    if (answer) answer();
}

void ConfirmSyncPopup::DoNotSync() {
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
        AddButton(
            root, "ConfirmButton", -1.5f, [&popup] { popup.ConfirmSync(); }, popup);
        AddButton(
            root, "RefuseButton", 1.5f, [&popup] { popup.DoNotSync(); }, popup);
    });
}
