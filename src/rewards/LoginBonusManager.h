#pragma once
// Login bonuses: the calendars the server sends with its replies.
#include <memory>
#include <optional>

#include "core/GameManager.h"
#include "records/ServiceLoginBonusData.h"
#include "state/PlayerNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

class LoginBonusManager : public GameManager, public IWeeklyLoginBonus, public IHomeLoginBonus {
  public:
    static constexpr int BONUS_WEEKLY_CALENDAR_CYCLE_ID = 1001;

    void Awake() override;
    void OnDestroy() override;
    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // Replaced whole by each reply that carries "weekly_daily_bonus_data"; null until one does.
    std::shared_ptr<ServiceLoginBonusData> WeeklyLoginBonus;

    // IWeeklyLoginBonus
    std::optional<int> WeeklyLoginBonusCycleID() const override;

    // Set while an event calendar runs; no reply read so far carries one.
    std::shared_ptr<ServiceLoginBonusData> EventLoginBonus;
    // IHomeLoginBonus. The day's rewards come with the calendar popup; until then none is due and
    // the routine ends at once.
    engine::Routine ShowLoginBonus() override;
    bool HasEventLoginBonus() const override { return EventLoginBonus != nullptr; }
    Popup* LoadDailyRewardsPopup(int tab) override;
};
