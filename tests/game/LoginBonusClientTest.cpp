// The login bonus in the running client: after a real start-up the home screen's queue shows the
// day's login rewards of the "init" reply, then the calendar on the event tab, where buying a
// missed day sends "buyAdventItem" with its buy index.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "core/SLog.h"
#include "rewards/DailyLoginReward.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/LoginBonusManager.h"
#include "rewards/RewardPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;

class LoginBonusClient : public ClientFixture {
  protected:
    // Steps until the calendar is open on top, closing what the queue showed over it (the calendar
    // waits in the popup queue meanwhile, and the queue then waits on it); their names, in order.
    DailyRewardsPopup* RunToOpenCalendar(std::vector<std::string>& closed) {
        for (int i = 0; i < 10; ++i) {
            Popup* top = nullptr;
            int calm = 0;
            // The calendar counts once the queue has had its frames to show something over it.
            const bool settled = RunUntil([&top, &calm] {
                const auto visible = Managers::Popup()->visiblePopups();
                top = visible.empty() ? nullptr : visible.back();
                if (!top || top->State != Popup::TState::Visible) return false;
                calm = dynamic_cast<DailyRewardsPopup*>(top) ? calm + 1 : 0;
                return !dynamic_cast<DailyRewardsPopup*>(top) || calm > 30;
            });
            if (!settled) return nullptr;
            if (auto* calendar = dynamic_cast<DailyRewardsPopup*>(top)) return calendar;
            closed.push_back(logtext::PlainTypeName(typeid(*top)));
            top->Hide();
        }
        return nullptr;
    }
    // Steps the home screen's queue, closing the popups it waits on, until it waits on `wanted`.
    Popup* RunToStartupPopup(const std::function<bool(Popup&)>& wanted) {
        const auto home = [] { return engine::GameObject::FindObjectOfType<HomeSceneController>(); };
        for (int i = 0; i < 10; ++i) {
            Popup* top = nullptr;
            const bool waiting = RunUntil([&] {
                HomeSceneController* scene = home();
                if (!scene || scene->StartupWaitingPopup().empty()) return false;
                top = Managers::Popup()->visiblePopups().back();
                return true;
            });
            if (!waiting) return nullptr;
            if (wanted(*top)) return top;
            EXPECT_TRUE(FinishRewardReveals());
            Managers::Popup()->HideTopPopup();
            RunUntil([&] { return home()->StartupWaitingPopup().empty(); });
        }
        return nullptr;
    }
};

TEST_F(LoginBonusClient, Startup_ShowsTodaysLoginRewards_ThenTheEventCalendar_WhereAMissedDayIsBought) {
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_EQ(FirstScreen(), "HomeScreen");

    auto* rewards = dynamic_cast<RewardPopup*>(RunToStartupPopup([](Popup& popup) {
        auto* reward = dynamic_cast<RewardPopup*>(&popup);
        return reward && reward->DefaultTitle() == "Daily Login Bonus";
    }));
    ASSERT_NE(rewards, nullptr);
    // The further rewards of "init" outlive the replies that came before the home screen's queue
    // ("setPlayerPrefs", "recordEvent", "completeAchievement"), which carry no "daily_rewards".
    std::vector<std::string> titles;
    for (const auto& reward : rewards->Rewards()) titles.push_back(reward->Title);
    titles.resize(5);
    EXPECT_THAT(titles, ElementsAre("Daily Login Bonus (VIP)", "", "", "Daily Login Bonus (January)",
                                    "Daily Login Bonus (7-Day)"));
    EXPECT_EQ(rewards->Rewards()[0]->HardCurrency, 10);
    EXPECT_EQ(rewards->Rewards()[1]->SalvagePoints, 25) << "the further rewards in server order";
    EXPECT_EQ(rewards->Rewards()[2]->SoftCurrency, 150);
    EXPECT_EQ(rewards->Rewards()[3]->SoftCurrency, 300) << "the monthly record the server sent";
    EXPECT_EQ(rewards->Rewards()[4]->SoftCurrency, 100) << "the weekly day converted from its calendar";
    EXPECT_EQ(Managers::Popup()->visiblePopups().size(), 1u);

    ASSERT_TRUE(FinishRewardReveals());
    Managers::Popup()->HideTopPopup();
    std::vector<std::string> closed;
    DailyRewardsPopup* calendar = RunToOpenCalendar(closed);
    ASSERT_NE(calendar, nullptr);
    EXPECT_THAT(closed, ElementsAre("RewardChoicePopup")) << "shown over the calendar by the next step of the queue";
    EXPECT_EQ(calendar->SelectedTab(), DailyRewardsPopup::Tab::Event);
    EXPECT_EQ(calendar->_eventDaysLeftText->text(), "5 Days Remaining");
    // Slot 3 is hidden: days 1 to 3 stand in slots 0 to 2, day 4 in slot 4.
    EXPECT_EQ(calendar->EventTile(3), nullptr);
    DailyLoginReward* third = calendar->EventTile(2);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->RewardData()->Day, 3);
    EXPECT_EQ(third->State(), DailyLoginReward::RewardState::Available);

    ASSERT_TRUE(engine::Ui::Tap(third->gameObject()));

    ConfirmPopup* confirm = nullptr;
    ASSERT_TRUE(RunUntil([&confirm] {
        confirm = engine::GameObject::FindObjectOfType<ConfirmPopup>();
        return confirm && confirm->State == Popup::TState::Visible;
    }));
    EXPECT_EQ(confirm->Message->text(), "Would you like to spend 20 Gems to purchase the day you missed?");
    confirm->OnYes();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyAdventItem").empty(); }));
    const auto sent = server_->RequestsFor("buyAdventItem").front();
    EXPECT_EQ(sent.FormValue("advent_buy_index"), std::optional<std::string>("2"));
    ASSERT_TRUE(RunUntil([third] { return third->State() == DailyLoginReward::RewardState::Claimed; }));
    ASSERT_TRUE(RunUntil([] {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* reward = dynamic_cast<RewardPopup*>(popup);
                reward && reward->State == Popup::TState::Visible && reward->Rewards().front()->Title == "Reward of Day 3")
                return true;
        return false;
    }));
}

TEST_F(LoginBonusClient, DailyRewardsFromHome_OpensTheCalendarAgain_WithNothingLeftToPopIn) {
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    std::vector<std::string> closed;
    CloseHomeStartupPopups(closed);
    EXPECT_NE(std::find(closed.begin(), closed.end(), "DailyRewardsPopup"), closed.end())
        << ::testing::PrintToString(closed);
    LoginBonusManager* bonuses = Managers::LoginBonus();
    ASSERT_NE(bonuses, nullptr);
    EXPECT_EQ(bonuses->ClaimedMonthlyDailyReward, 0) << "today's grants cleared once the calendar hid";
    EXPECT_FALSE(bonuses->_claimedVIPDailyRewardData);
    ASSERT_TRUE(bonuses->EventLoginBonus) << "the calendars stay";

    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
    // What the side menu's daily-rewards button runs.
    HomeSceneController* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
    ASSERT_NE(home, nullptr);
    home->ShowDailyRewardsPopup();
    DailyRewardsPopup* calendar = nullptr;
    ASSERT_TRUE(RunUntil([&calendar] {
        calendar = engine::GameObject::FindObjectOfType<DailyRewardsPopup>();
        return calendar && calendar->State == Popup::TState::Visible;
    }));
    EXPECT_EQ(calendar->SelectedTab(), DailyRewardsPopup::Tab::Event);
    EXPECT_EQ(calendar->ClaimedPosition(DailyRewardsPopup::Tab::Monthly), 0);
    EXPECT_EQ(calendar->ClaimedPosition(DailyRewardsPopup::Tab::Weekly), 0);
}

}  // namespace
