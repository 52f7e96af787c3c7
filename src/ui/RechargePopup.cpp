#include "ui/RechargePopup.h"

#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "ui/DialogParts.h"

RechargePopup& RechargePopup::Init(const StoreNavigationData& navigation, bool stamina) {
    Popup::Init();
    Navigation = navigation;
    Stamina = stamina;
    action_ = nullptr;
    if (ConfirmButton) ConfirmButton->SetActive(false);
    if (Title)
        Title->SetText(
            Quobbly::Utils::LocalizationUtil::LocalizeUI(stamina ? "Refill Stamina" : "Refill Energy"));
    return *this;
}

RechargePopup& RechargePopup::Init(const std::string& title, const std::string& buttonText, int cost,
                                  const StoreNavigationData& navigation, std::function<void()> action) {
    Popup::Init();
    Navigation = navigation;
    Cost = cost;
    action_ = std::move(action);
    if (Title) Title->SetText(title);
    if (ConfirmText) ConfirmText->SetText(buttonText + " " + std::to_string(cost));
    if (ConfirmButton) ConfirmButton->SetActive(true);
    return *this;
}

void RechargePopup::Confirm() {
    auto action = std::move(action_);
    action_ = nullptr;
    Hide();
    if (action) action();
}

void RechargePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RechargePopup& popup = root.AddComponent<RechargePopup>();
        popup.Title = &dialogparts::Text(root, "Title");
        dialogparts::Button(root, "CloseButton", {2.5f, 2.0f, 0}, popup, [&popup] { popup.Hide(); });
        engine::Button& confirm =
            dialogparts::Button(root, "ConfirmButton", {0, -1.2f, 0}, popup, [&popup] { popup.Confirm(); });
        popup.ConfirmText = &dialogparts::Text(confirm.gameObject(), "Label");
        popup.ConfirmButton = &confirm.gameObject();
        confirm.gameObject().SetActive(false);
    });
}
