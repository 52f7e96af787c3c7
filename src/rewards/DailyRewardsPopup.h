#pragma once
// The login-bonus calendar: the event, monthly or weekly tab, with the claimed day of each.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class DailyRewardsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/DailyRewardsPopup";
    enum class Tab { Event = 0, Monthly = 1, Weekly = 2 };

    engine::Handle<engine::Label> Title;

    using Popup::Init;
    DailyRewardsPopup& Init(int claimedMonthlyDay, int claimedWeeklyDay, int claimedEventDay, Tab tab);
    Tab SelectedTab() const { return tab_; }

    static void RegisterTemplate();

  private:
    Tab tab_ = Tab::Monthly;
    int claimed_[3] = {0, 0, 0};
};
