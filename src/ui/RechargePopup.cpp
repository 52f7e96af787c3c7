#include "ui/RechargePopup.h"

#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "ui/DialogParts.h"

RechargePopup& RechargePopup::Init(const StoreNavigationData& navigation, bool stamina) {
    Popup::Init();
    Navigation = navigation;
    Stamina = stamina;
    if (Title)
        Title->SetText(
            Quobbly::Utils::LocalizationUtil::LocalizeUI(stamina ? "Refill Stamina" : "Refill Energy"));
    return *this;
}

void RechargePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RechargePopup& popup = root.AddComponent<RechargePopup>();
        popup.Title = &dialogparts::Text(root, "Title");
        dialogparts::Button(root, "CloseButton", {2.5f, 2.0f, 0}, popup, [&popup] { popup.Hide(); });
    });
}
