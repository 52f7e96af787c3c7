#include "rewards/DailyRewardsPopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "ui/PopupManager.h"
#include "engine/Templates.h"
#include "rewards/LoginBonusManager.h"
#include "ui/DialogParts.h"

DailyRewardsPopup& DailyRewardsPopup::Init(int claimedMonthlyDay, int claimedWeeklyDay, int claimedEventDay,
                                           Tab tab) {
    Popup::Init();
    claimed_[static_cast<int>(Tab::Monthly)] = claimedMonthlyDay;
    claimed_[static_cast<int>(Tab::Weekly)] = claimedWeeklyDay;
    claimed_[static_cast<int>(Tab::Event)] = claimedEventDay;
    tab_ = tab;
    static const char* names[] = {"Event Rewards", "Monthly Rewards", "Weekly Rewards"};
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI(names[static_cast<int>(tab)]));
    return *this;
}

void DailyRewardsPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<DailyRewardsPopup>();
        popup.Title = &dialogparts::Text(root, "Title");
        dialogparts::Button(root, "CloseButton", {3.5f, 2.5f, 0}, popup, [&popup] { popup.Hide(); });
    });
}

Popup* LoginBonusManager::LoadDailyRewardsPopup(int tab) {
    PopupManager* popups = Managers::Popup();
    DailyRewardsPopup* popup = popups ? popups->Load<DailyRewardsPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init(0, 0, 0, static_cast<DailyRewardsPopup::Tab>(tab));
    return popup;
}
