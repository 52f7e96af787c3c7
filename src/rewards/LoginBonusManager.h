#pragma once
// Login bonuses: the monthly, weekly and event calendars the server sends with its replies, the
// rewards it granted for today's login, their presentation when the home screen starts, and the
// purchase of an event-calendar day.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/ServiceLoginBonusData.h"
#include "records/ServiceRewardData.h"
#include "state/PlayerNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

class BuyLoginBonusResponse;

class LoginBonusManager : public GameManager, public IWeeklyLoginBonus, public IHomeLoginBonus {
  public:
    static constexpr int BONUS_WEEKLY_CALENDAR_CYCLE_ID = 1001;
    using RewardPtr = std::shared_ptr<ServiceRewardData>;
    using CalendarPtr = std::shared_ptr<ServiceLoginBonusData>;

    void Awake() override;
    void OnDestroy() override;
    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // Each replaced whole by a reply that carries its key; null until one does.
    CalendarPtr MonthlyLoginBonus;
    CalendarPtr WeeklyLoginBonus;
    CalendarPtr EventLoginBonus;
    // Game-clock time of the next daily reset.
    std::int64_t DailyBonusResetTime = 0;

    // Today's grants: kept until ClearData. A position is 1-based, 0 for none.
    int ClaimedMonthlyDailyReward = 0;
    RewardPtr ClaimedMonthlyDailyRewardData;
    int ClaimedWeeklyDailyReward = 0;
    RewardPtr ClaimedWeeklyDailyRewardData;
    // The further daily rewards of the latest reply that carried "daily_rewards" (rebuilt by each
    // such reply, kept by others); absent after ClearData until the next reply of any kind.
    std::optional<std::vector<RewardPtr>> DailyRewardData;
    RewardPtr _claimedVIPDailyRewardData;

    // Raised by the event calendar's tile when the completion reward was just granted.
    engine::UiEvent<> OnFinalRewardClaimed;

    bool BonusWeeklyCalendarActive() const {
        return WeeklyLoginBonus && WeeklyLoginBonus->CycleID == BONUS_WEEKLY_CALENDAR_CYCLE_ID;
    }
    // Sends "buyAdventItem" for the day at that position of the event calendar; the callback also
    // runs for a refused purchase.
    void PurchaseReward(int adventBuyIndex, std::function<void(BuyLoginBonusResponse&)> callback);
    // Forgets today's grants; the calendars and the reset time stay.
    void ClearData();

    // IWeeklyLoginBonus
    std::optional<int> WeeklyLoginBonusCycleID() const override;

    // IHomeLoginBonus: today's rewards, then the calendar (not waited for). Waits for the first
    // reply only; later, with nothing granted since ClearData, it ends at once.
    engine::Routine ShowLoginBonus() override;
    bool HasEventLoginBonus() const override { return EventLoginBonus != nullptr; }
    Popup* LoadDailyRewardsPopup(int tab) override;

    // The list ShowLoginBonus shows, in its order and with its titles; fills the claimed records a
    // calendar has to supply. Empty when nothing is due.
    std::vector<RewardPtr> RewardsToShow();
    // The calendar tab to open on: Event 0 with an event calendar, else Weekly 2 for an enabled
    // welcome-back calendar, else Monthly 1.
    int CalendarTab() const;

  private:
    void ReadDailyRewards(VyxCore::Data::JSONObject& response);

    // A reply was read since this manager was made; ClearData leaves it set.
    bool _replyRead = false;
};
