#include "store/SlotMachinePopup.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "records/ServiceSlotMachineData.h"
#include "store/SlotMachineManager.h"
#include "store/StoreManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"

SlotMachinePopup& SlotMachinePopup::Init() {
    Popup::Init();
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Mystery Box"));
    const SlotMachineManager* slots = Managers::SlotMachine();
    const auto info = slots ? slots->SlotInfo() : nullptr;
    if (PullCost) PullCost->SetText(info ? std::to_string(info->NextPullCost) : std::string());
    return *this;
}

void SlotMachinePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<SlotMachinePopup>();
        popup.Title = &dialogparts::Text(root, "Title");
        popup.PullCost = &dialogparts::Text(root, "PullCost");
        popup.PullCost->transform().SetLocalPosition({0, -1.0f, 0});
        dialogparts::Button(root, "CloseButton", {3.5f, 2.5f, 0}, popup, [&popup] { popup.Hide(); });
    });
}

Popup* StoreManager::LoadSlotMachinePopup() {
    PopupManager* popups = Managers::Popup();
    SlotMachinePopup* popup = popups ? popups->Load<SlotMachinePopup>() : nullptr;
    if (popup) popup->Init();
    return popup;
}
