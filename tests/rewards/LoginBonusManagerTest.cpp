// The login-bonus manager: its calendars and today's grants taken from the replies (each kept until
// a reply carries its key), the calendar rules the views rely on, and ShowLoginBonus with its list,
// its titles, its VIP-only path and its tab choice.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoginBonusFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "rewards/LoginBonusManager.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerNeighbours.h"
#include "support/EngineTest.h"

namespace {

// Drives the manager by itself: no popup manager is set up and Startup is not called, so these
// tests cover just what the reply reading stores and what the calendars derive from it.
class LoginBonusManagerTest : public testsupport::EngineTest {
  protected:
    // Parses the text and hands it straight to the one manager, so a test decides exactly which
    // replies it has seen and in what order.
    static void Respond(LoginBonusManager& bonuses, const std::string& json) {
        auto response = VyxCore::Data::JSONObject::FromText(json);
        bonuses.OnAPIResponse(*response);
    }
    // The component belongs to its game object, so the reference is good only until that object is
    // destroyed, as the first test does at its end.
    LoginBonusManager& Make() { return engine::GameObject::Create("Bonuses").AddComponent<LoginBonusManager>(); }
};

TEST_F(LoginBonusManagerTest, WeeklyCycle_FollowsTheLastReplyThatCarriesTheCalendar) {
    EXPECT_EQ(IWeeklyLoginBonus::Current(), nullptr);
    LoginBonusManager& bonuses = Make();
    ASSERT_EQ(IWeeklyLoginBonus::Current(), &bonuses);

    // The rows run in order against the same manager, so each expectation depends on the replies
    // before it. No value means no weekly calendar has arrived yet. After 1001 is read, neither a
    // monthly calendar nor a null weekly one changes it. The last row brings a weekly calendar
    // without cycle_id, which reads as 0 rather than as no value.
    struct Step {
        const char* reply;
        std::optional<int> cycle;
    };
    for (const Step& s : {
             Step{R"({"result":true})", std::nullopt},
             Step{R"({"weekly_daily_bonus_data":{"id":7,"type":2,"cycle_id":1001,"num_bonuses":7}})", 1001},
             Step{R"({"monthly_daily_bonus_data":{"id":8,"type":1,"cycle_id":5}})", 1001},
             Step{R"({"weekly_daily_bonus_data":null})", 1001},
             Step{R"({"weekly_daily_bonus_data":{"id":9,"type":2}})", 0},
         }) {
        SCOPED_TRACE(s.reply);
        Respond(bonuses, s.reply);
        EXPECT_EQ(IWeeklyLoginBonus::Current()->WeeklyLoginBonusCycleID(), s.cycle);
        // An empty optional never equals 1001, so the first row expects false here, as does the
        // last row with its cycle of 0.
        EXPECT_EQ(bonuses.BonusWeeklyCalendarActive(), s.cycle == 1001);
    }
    ASSERT_TRUE(bonuses.WeeklyLoginBonus);
    EXPECT_EQ(bonuses.WeeklyLoginBonus->CalendarID, 9);  // replaced whole, not merged

    // Destroying the object must also withdraw it as the current weekly bonus, or callers of
    // Current would be left with a dangling pointer. The bonuses reference may not be used after
    // this line.
    engine::DestroyImmediate(&bonuses.gameObject());
    EXPECT_EQ(IWeeklyLoginBonus::Current(), nullptr);
}

TEST_F(LoginBonusManagerTest, DailyRewards_KeptByRepliesWithoutTheKey_SourceRowsDropped_ShortAndBadRowsHandled) {
    LoginBonusManager& bonuses = Make();
    EXPECT_FALSE(bonuses.DailyRewardData) << "absent before the first reply";
    // Each row is a pair of source name and record, the record being JSON text inside a JSON
    // string and so parsed a second time. Of the six rows, monthly_daily_rewards and
    // weekly_daily_rewards are dropped because those grants have their own keys, and "lonely" has
    // no record. That leaves streak, broken and comeback, in the server's order.
    Respond(bonuses,
            R"({"daily_rewards":[["monthly_daily_rewards","{\"gold\":300}"],["streak","{\"gold\":150}"],)"
            R"(["weekly_daily_rewards","{\"gold\":100}"],["lonely"],["broken","{gold:"],["comeback","{\"hc\":7}"]],)"
            R"("claimed_monthly_daily_reward":2,"claimed_weekly_daily_reward":3,"daily_bonus_reset_time":1773180000,)"
            R"("monthly_daily_rewards":{"gold":300},"vip_daily_rewards":{"hc":10}})");
    ASSERT_TRUE(bonuses.DailyRewardData);
    const auto& list = *bonuses.DailyRewardData;
    ASSERT_EQ(list.size(), 3u) << "two source rows dropped, the one-string row skipped";
    EXPECT_EQ(list[0]->SoftCurrency, 150);
    EXPECT_EQ(list[1]->SoftCurrency, 0) << "a record that does not parse keeps its defaults";
    EXPECT_EQ(list[2]->HardCurrency, 7);
    EXPECT_TRUE(log.Contains("LoginBonusManager | OnAPIResponse | daily reward of 'broken' does not parse"));

    Respond(bonuses, R"({"result":true})");
    ASSERT_TRUE(bonuses.DailyRewardData);
    EXPECT_EQ(bonuses.DailyRewardData->size(), 3u) << "a reply without the key keeps the list until it is shown";
    EXPECT_EQ(bonuses.ClaimedMonthlyDailyReward, 2) << "absent keys leave their fields";
    EXPECT_EQ(bonuses.ClaimedWeeklyDailyReward, 3);
    EXPECT_EQ(bonuses.DailyBonusResetTime, 1773180000);
    ASSERT_TRUE(bonuses.ClaimedMonthlyDailyRewardData);
    ASSERT_TRUE(bonuses._claimedVIPDailyRewardData);
    EXPECT_EQ(bonuses._claimedVIPDailyRewardData->HardCurrency, 10);

    // The reply above carried no calendar, so one is set by hand to give ClearData something it
    // must leave alone.
    bonuses.MonthlyLoginBonus = std::make_shared<ServiceLoginBonusData>();
    bonuses.ClearData();
    EXPECT_FALSE(bonuses.DailyRewardData);
    EXPECT_EQ(bonuses.ClaimedMonthlyDailyReward, 0);
    EXPECT_EQ(bonuses.ClaimedWeeklyDailyReward, 0);
    EXPECT_FALSE(bonuses.ClaimedMonthlyDailyRewardData || bonuses._claimedVIPDailyRewardData);
    EXPECT_TRUE(bonuses.MonthlyLoginBonus) << "the calendars stay";
    EXPECT_EQ(bonuses.DailyBonusResetTime, 1773180000);

    // After ClearData the list is absent. A value of the wrong type still makes it present, only
    // empty, and the log tells the two apart from an ordinary empty list.
    Respond(bonuses, R"({"daily_rewards":"nope"})");
    ASSERT_TRUE(bonuses.DailyRewardData);
    EXPECT_TRUE(bonuses.DailyRewardData->empty());
    EXPECT_TRUE(log.Contains("daily_rewards is not a list"));
}

TEST_F(LoginBonusManagerTest, Calendars_OrderClaimsCostAndCurrency) {
    LoginBonusManager& bonuses = Make();
    // Each calendar tests a different rule. The monthly days arrive as 3, 1, 2 and are sorted, and
    // a claimed count of 2 marks days 1 and 2, even though day 2 says it is not acquired. The
    // weekly one switches sorting off and keeps 2, 1. The event one is interactable, so its count
    // of 5, which would cover both days, is ignored in favour of each day's flag.
    Respond(bonuses,
            R"({"monthly_daily_bonus_data":{"type":1,"num_bonuses_claimed":2,"bonus":[{"day":3,"give_gold":3},)"
            R"({"day":1,"give_gold":1},{"day":2,"give_gold":2,"acquired":false}]},)"
            R"("weekly_daily_bonus_data":{"type":2,"sort_bonuses_by_day":false,"bonus":[{"day":2},{"day":1}]},)"
            R"("advent_current_data":{"type":3,"interactable_rewards":1,"num_bonuses_claimed":5,)"
            R"("fee_cost":{"sc_cost":0,"hc_cost":50},"bonus":[{"day":2,"acquired":true},{"day":1}]}})");
    ASSERT_TRUE(bonuses.MonthlyLoginBonus && bonuses.WeeklyLoginBonus && bonuses.EventLoginBonus);
    const auto& monthly = bonuses.MonthlyLoginBonus->Bonuses;
    ASSERT_EQ(monthly.size(), 3u);
    EXPECT_EQ(monthly[0]->Day, 1);
    EXPECT_EQ(monthly[2]->Day, 3);
    EXPECT_TRUE(monthly[0]->IsClaimed && monthly[1]->IsClaimed) << "display-only: claimed by the count";
    EXPECT_FALSE(monthly[2]->IsClaimed);
    EXPECT_EQ(bonuses.WeeklyLoginBonus->Bonuses[0]->Day, 2) << "the server's order when not sorted by day";
    const auto& event = *bonuses.EventLoginBonus;
    EXPECT_TRUE(event.Interactable());
    EXPECT_FALSE(bonuses.MonthlyLoginBonus->Interactable());
    EXPECT_TRUE(event.Bonuses[1]->IsClaimed) << "interactable: the day's own flag";
    EXPECT_FALSE(event.Bonuses[0]->IsClaimed);
    EXPECT_EQ(event.MissedUnlockCost(), 50);
    EXPECT_TRUE(event.IsCostPremium()) << "a fee without a regular cost is paid in gems";

    // With both costs present the regular one wins: 300 is charged and the 50 gems are not. The
    // earlier event calendar had a regular cost of 0, which counts as none.
    Respond(bonuses, R"({"advent_current_data":{"fee_cost":{"sc_cost":300,"hc_cost":50},"bonus":[{}]}})");
    EXPECT_EQ(bonuses.EventLoginBonus->MissedUnlockCost(), 300);
    EXPECT_FALSE(bonuses.EventLoginBonus->IsCostPremium());
    EXPECT_EQ(bonuses.EventLoginBonus->Bonuses[0]->Day, 1) << "a day without keys takes the defaults";
    EXPECT_TRUE(log.Contains("advent_current_data day at 0 has no day number, read as 1"));
    EXPECT_EQ(bonuses.EventLoginBonus->Name, "Event");

    // A calendar with no days is still stored, replacing the one before it, so views must cope
    // with an empty list. Without fee_cost the unlock cost is 0 and not premium.
    Respond(bonuses, R"({"advent_current_data":{"bonus":[]},"monthly_daily_bonus_data":{"type":1}})");
    EXPECT_TRUE(log.Contains("monthly_daily_bonus_data has no days"));
    EXPECT_TRUE(bonuses.MonthlyLoginBonus->Bonuses.empty());
    EXPECT_EQ(bonuses.EventLoginBonus->MissedUnlockCost(), 0);
    EXPECT_FALSE(bonuses.EventLoginBonus->IsCostPremium());
    EXPECT_TRUE(log.Contains("has no fee_cost"));
}

// --- ShowLoginBonus -------------------------------------------------------------------------------

class ShowLoginBonusTest : public logintest::LoginBonusFixture {
  protected:
    // A fixed clock in March, because the monthly title expected below names the month.
    static constexpr std::int64_t kMarch10 = 1773144000;

    void SetUp() override {
        LoginBonusFixture::SetUp();
        SetClock(kMarch10);
    }
    // The handle shows whether the routine is still waiting or has ended; the tests use it to tell
    // those apart from what is on screen.
    engine::RoutineHandle Start() { return Bonuses().StartCoroutine(Bonuses().ShowLoginBonus()); }
    // Returns one key and its value without the outer braces, so callers join several with commas
    // and wrap them. The three days give 11 gold, 22 gold and 33 gems, which lets a test see from
    // the amount which day was picked.
    static std::string Calendar(const char* key, int type, int cycle = 0) {
        return std::string("\"") + key + R"(":{"type":)" + std::to_string(type) + R"(,"cycle_id":)" +
               std::to_string(cycle) + R"(,"bonus":[{"day":1,"give_gold":11},{"day":2,"give_gold":22},)"
               R"({"day":3,"give_hc":33}]})";
    }
    std::vector<std::string> Titles(const RewardPopup& popup) {
        std::vector<std::string> titles;
        for (const auto& reward : popup.Rewards()) titles.push_back(reward->Title);
        return titles;
    }
};

TEST_F(ShowLoginBonusTest, ListsVIPFurtherMonthlyWeekly_ConvertsAMissingRecord_ThenOpensTheCalendar) {
    // Monthly position 3 comes without a record, so the reward is built from the calendar's third
    // day, 33 gems. Weekly position 2 does come with a record, and its 4 salvage points win over
    // the calendar's 22 gold.
    Respond("{" + Calendar("monthly_daily_bonus_data", 1) + "," + Calendar("weekly_daily_bonus_data", 2) +
            R"(,"daily_rewards":[["a","{\"gold\":1}"],["b","{\"gold\":2}"]],"vip_daily_rewards":{"hc":9},)"
            R"("claimed_monthly_daily_reward":3,"claimed_weekly_daily_reward":2,"weekly_daily_rewards":{"sp":4}})");
    engine::RoutineHandle routine = Start();
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    RewardPopup& rewards = *Visible<RewardPopup>();
    // The popup appends a record of its own (the mega quest's points) after the list.
    ASSERT_GE(rewards.Rewards().size(), 5u);
    std::vector<std::string> titles = Titles(rewards);
    // Cuts off the appended record. The size check above matters here, since resize would
    // otherwise pad a short list with empty titles.
    titles.resize(5);
    EXPECT_EQ(titles, (std::vector<std::string>{"Daily Login Bonus (VIP)", "", "", "Daily Login Bonus (March)",
                                        "Daily Login Bonus (7-Day)"}));
    EXPECT_EQ(rewards.Rewards()[1]->SoftCurrency, 1);
    EXPECT_EQ(rewards.Rewards()[3]->HardCurrency, 33) << "the third monthly day, converted";
    EXPECT_EQ(rewards.Rewards()[4]->SalvagePoints, 4) << "the weekly record the server sent";
    EXPECT_EQ(rewards.DefaultTitle(), "Daily Login Bonus");
    EXPECT_EQ(rewards.BoxOpenSound(), "UI/quobbly_crate_open");
    EXPECT_FALSE(rewards.SpawnBox());
    EXPECT_FALSE(rewards.ShowOpenEffect());
    EXPECT_TRUE(rewards.CloseOnContinue());

    StepFrames(5);
    EXPECT_EQ(Visible<DailyRewardsPopup>(), nullptr) << "the calendar waits for the rewards to close";
    rewards.Hide();
    ASSERT_TRUE(RunUntilVisible<DailyRewardsPopup>());
    DailyRewardsPopup& calendar = *Visible<DailyRewardsPopup>();
    EXPECT_EQ(calendar.SelectedTab(), DailyRewardsPopup::Tab::Monthly);
    EXPECT_FALSE(routine.IsRunning()) << "the routine does not wait for the calendar";
    EXPECT_TRUE(Bonuses().DailyRewardData) << "cleared only when the calendar hides";

    // Hiding takes several frames, so the grants are checked only after the popup has settled.
    calendar.Hide();
    Settle();
    EXPECT_FALSE(Bonuses().DailyRewardData);
    EXPECT_EQ(Bonuses().ClaimedMonthlyDailyReward, 0);

    // A later home start: the next reply brings no grants, nothing shows.
    Respond(R"({"result":true})");
    routine = Start();
    StepFrames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(Popups().visiblePopups().empty());
}

TEST_F(ShowLoginBonusTest, WaitsForTheFirstReply_VIPOnlyClearsAtOnceWithoutCalendar) {
    engine::RoutineHandle routine = Start();
    StepFrames(5);
    EXPECT_TRUE(routine.IsRunning()) << "no reply yet";
    // The monthly calendar is present but no day of it was claimed, so it is not opened. With no
    // calendar whose hiding would clear the grants, the routine clears them itself while the
    // reward popup is still up.
    Respond("{" + Calendar("monthly_daily_bonus_data", 1) + R"(,"vip_daily_rewards":{"hc":9}})");
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(Bonuses().DailyRewardData) << "cleared at once";
    EXPECT_FALSE(Bonuses()._claimedVIPDailyRewardData);
    Visible<RewardPopup>()->Hide();
    Settle();
    // Extra frames after the popup has gone, so that a calendar opening late would be caught.
    StepFrames(10);
    EXPECT_TRUE(Popups().visiblePopups().empty()) << "no calendar";
}

TEST_F(ShowLoginBonusTest, ClaimedPositionOutOfRangeOrWithoutCalendar_LeftOut) {
    // Positions count from 1. The first reply claims day 1 with no calendar to look it up in, the
    // second claims day 4 of a three-day calendar, and neither sends a record to use instead.
    for (const std::string& reply : {std::string(R"({"claimed_monthly_daily_reward":1})"),
                                     "{" + Calendar("monthly_daily_bonus_data", 1) +
                                         R"(,"claimed_monthly_daily_reward":4})"}) {
        SCOPED_TRACE(reply);
        Bonuses().ClearData();
        // ClearData keeps the calendars, so this one is dropped by hand to keep the cases
        // independent.
        Bonuses().MonthlyLoginBonus = nullptr;
        Respond(reply);
        EXPECT_TRUE(Bonuses().RewardsToShow().empty());
    }
}

TEST_F(ShowLoginBonusTest, CalendarTab_EventFirst_ThenTheEnabledWelcomeBackWeek_ElseMonthly) {
    // Tab 0 is the event, 1 the monthly and 2 the weekly calendar. The weekly tab needs both cycle
    // 1001 and the config switch: cycle 7 with the switch on still gives 1.
    struct Case {
        const char* name;
        bool event;
        int cycle;
        bool enabled;
        int tab;
    } cases[] = {
        {"event calendar beats a granted monthly day", true, 1001, true, 0},
        {"welcome-back week enabled", false, 1001, true, 2},
        {"welcome-back week switched off", false, 1001, false, 1},
        {"another week", false, 7, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first case sends an event calendar, and it would be kept by the later replies
        // and win each time. The weekly one needs no reset because each reply replaces it.
        Bonuses().EventLoginBonus = nullptr;
        Dispatch(std::string(R"({"config_data":{"bonus_weekly_calendar_enabled":)") + (c.enabled ? "1" : "0") + "}}");
        Respond("{" + Calendar("weekly_daily_bonus_data", 2, c.cycle) +
                (c.event ? "," + Calendar("advent_current_data", 3) : std::string()) + "}");
        EXPECT_EQ(Bonuses().CalendarTab(), c.tab);
    }
}

}  // namespace
