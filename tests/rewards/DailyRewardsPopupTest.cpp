// The login-bonus calendar popup and its day tiles: the event slot layout from its rows and hidden
// slots, tile states in interactable and display-only calendars, the claimed check mark popping in
// once per tab visit, the days-left texts, the countdowns, the reward icons in their order with
// their info texts, and claiming and buying event days over the fixture server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LoginBonusFixture.h"
#include "engine/Engine.h"
#include "engine/UiButton.h"
#include "responses/StoreResponses.h"
#include "rewards/DailyLoginReward.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/RewardPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/LoadingPopup.h"

namespace {

using Tab = DailyRewardsPopup::Tab;
using State = DailyLoginReward::RewardState;
using Icon = DailyLoginReward::Icon;

// Noon UTC on March 10, in seconds since 1970. March has 31 days, so the monthly text at this time
// reads 31 - 10 = 21 days remaining.
constexpr std::int64_t kMarch10 = 1773144000;

// n days "give_gold" = 10 * day; the first `claimed` acquired.
std::string Days(int n, int claimed = 0, const std::string& extra = {}) {
    // Days(2, 1) gives [{"day":1,"give_gold":10,"acquired":true},{"day":2,"give_gold":20}]. The
    // extra text is pasted inside each day after its own fields, so it must begin with a comma; n
    // = 0 gives an empty list.
    std::string days;
    for (int d = 1; d <= n; ++d) {
        if (!days.empty()) days += ",";
        days += R"({"day":)" + std::to_string(d) + R"(,"give_gold":)" + std::to_string(10 * d) +
                (d <= claimed ? R"(,"acquired":true)" : "") + extra + "}";
    }
    return "[" + days + "]";
}

// A test sends its calendar first, through Event or Respond, and loads the popup after that,
// because the tiles are filled from the bonus records when the popup is initialised.
class DailyRewardsPopupTest : public logintest::LoginBonusFixture {
  protected:
    void SetUp() override {
        LoginBonusFixture::SetUp();
        // The game clock only goes forwards: a test of earlier dates sets its own.
        if (marchClock_) SetClock(kMarch10);
        // The purse for the buying tests: 100 gems (tokens) and 500 coins (money). A price of 20
        // gems can be paid; 120 or 150 gems and 900 coins cannot.
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "tokens": 100, "money": 500}})");
    }

    DailyRewardsPopup& Open(Tab tab, int monthly = 0, int weekly = 0) {
        DailyRewardsPopup* popup = Popups().Load<DailyRewardsPopup>();
        EXPECT_NE(popup, nullptr);
        // Init comes before Show because it fills the tiles. A monthly or weekly position above 0
        // names the day just granted, whose check mark is held back for its pop-in.
        popup->Init(monthly, weekly, 0, tab);
        popup->Show();
        Settle();
        return *popup;
    }
    // An interactable event calendar of n days at IndexDay `index`, today its day `index + 1`.
    void Event(int n, int index, int claimed = 0, const std::string& more = {}) {
        // A missed day costs 20 gems, and completing the calendar gives 200. The text in more is
        // pasted after the day list, inside advent_current_data, so it must begin with a comma.
        Respond(R"({"advent_current_data":{"type":3,"event_name":"winter","interactable_rewards":1,"index_day":)" +
                std::to_string(index) + R"(,"current_day":)" + std::to_string(index + 1) +
                R"(,"fee_cost":{"sc_cost":0,"hc_cost":20},"completed_bonus":{"day":99,"give_hc":200},"bonus":)" +
                Days(n, claimed) + more + "}}");
    }
    // Slots without a tile are skipped, so with hidden slots the result is shorter than slots and
    // its positions no longer match slot numbers.
    std::vector<State> EventStates(DailyRewardsPopup& popup, std::size_t slots) {
        std::vector<State> states;
        for (std::size_t i = 0; i < slots; ++i)
            if (DailyLoginReward* tile = popup.EventTile(i)) states.push_back(tile->State());
        return states;
    }
    // Gives false when the tile has no tap area, so ASSERT_TRUE catches a tap that could not
    // happen.
    bool Tap(DailyLoginReward& tile) { return tile._tapArea && tile._tapArea->Click(); }

    bool marchClock_ = true;
};

class DailyRewardsDatesTest : public DailyRewardsPopupTest {
  protected:
    // This has to happen in the constructor: gtest calls SetUp after it and before the test body,
    // and by then the clock would stand at March 10 and could not go back to February.
    DailyRewardsDatesTest() { marchClock_ = false; }
};

TEST_F(DailyRewardsPopupTest, EventSlots_RowsFromDaysAndHiddenSlots_HiddenSlotsTakeNoDay) {
    // Slots count from 0, and a hidden slot takes up a place without using a day, so ten days and
    // one hidden slot need 11 slots.
    Event(10, 9, 0, R"(,"hidden_reward_slots":[3])");
    DailyRewardsPopup& small = Open(Tab::Event);
    EXPECT_EQ(&small.EventSlots(), &small._sub3RowRewardContainers) << "ceiling(11 / 7) = 2 rows";
    std::vector<int> days;
    for (std::size_t i = 0; i < small.EventSlots().size(); ++i) {
        DailyLoginReward* tile = small.EventTile(i);
        days.push_back(tile ? tile->RewardData()->Day : 0);
    }
    // All 21 slots of the container, 0 meaning no tile: slot 3 is hidden, so day 4 lands in slot 4
    // and day 10 in slot 10, and the rest are empty.
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(small._eventBigDescriptionText->gameObject().activeSelf());
    EXPECT_FALSE(small._eventSmallDescriptionText->gameObject().activeSelf());
    EXPECT_TRUE(small._eventPanel->activeSelf());
    EXPECT_FALSE(small._monthlyPanel->activeSelf());
    EXPECT_TRUE(small._eventButton->activeSelf());
    small.Hide();
    Settle();

    // Slots 0 and 8 are hidden: days 1 to 7 fill slots 1 to 7, and day 8 moves on to slot 9. The
    // 20 + 2 = 22 slots are one more than three rows of seven can hold.
    Event(20, 0, 0, R"(,"hidden_reward_slots":[0,8])");
    DailyRewardsPopup& large = Open(Tab::Event);
    EXPECT_EQ(&large.EventSlots(), &large._over3RowRewardContainers) << "ceiling(22 / 7) = 4 rows";
    EXPECT_EQ(large.EventTile(0), nullptr);
    ASSERT_NE(large.EventTile(1), nullptr);
    EXPECT_EQ(large.EventTile(1)->RewardData()->Day, 1);
    EXPECT_EQ(large.EventTile(9)->RewardData()->Day, 8);
    EXPECT_TRUE(large._eventSmallDescriptionText->gameObject().activeSelf());
}

TEST_F(DailyRewardsPopupTest, Interactable_DaysUpToIndexDayReachable_LaterUnavailable_DaysLeftAndCountdown) {
    // IndexDay 2 makes day 3 today, and day 1 is claimed. So tile positions 0 to 2 are reachable,
    // the first of them already claimed, and 10 - 3 = 7 days remain.
    Event(10, 2, 1);
    Respond(R"({"daily_bonus_reset_time":)" + std::to_string(kMarch10 + 3725) + "}");
    DailyRewardsPopup& popup = Open(Tab::Event);
    EXPECT_EQ(EventStates(popup, 10), (std::vector<State>{State::Claimed, State::Available, State::Available,
                                                          State::Unavailable, State::Unavailable, State::Unavailable,
                                                          State::Unavailable, State::Unavailable, State::Unavailable,
                                                          State::Unavailable}));
    EXPECT_TRUE(popup.EventTile(0)->CheckMarkShown());
    EXPECT_TRUE(popup.EventTile(2)->_currentDayMarker->activeSelf()) << "day 3 is today";
    EXPECT_FALSE(popup.EventTile(1)->_currentDayMarker->activeSelf());
    EXPECT_FALSE(popup.EventTile(0)->_tapArea->enabled()) << "a claimed day takes no tap";
    EXPECT_TRUE(popup.EventTile(5)->_tapArea->enabled()) << "an unavailable day explains itself";
    EXPECT_EQ(popup._eventDaysLeftText->text(), "7 Days Remaining");
    ASSERT_NE(popup.EventFinalReward(), nullptr);
    EXPECT_EQ(popup.EventFinalReward()->State(), State::Unavailable);
    // The reset was sent as kMarch10 + 3725 and the clock stood at kMarch10. The tolerance of a
    // second leaves room for the frames run while the popup opened.
    EXPECT_NEAR(popup.NextItemTimeLeft(), 3725.0f, 1.0f) << "the reset time less the game clock";
    const std::string countdown = popup._eventCountdownText->text();
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // format of the time open.
    EXPECT_EQ(countdown.rfind("Next Item:", 0), 0u) << countdown;
    // The monthly tab gets the same text although the event tab is the one open.
    EXPECT_EQ(popup._monthlyCountdownText->text(), countdown);

    // Taps on an unavailable day tell what it holds; nothing is sent.
    ASSERT_TRUE(Tap(*popup.EventTile(5)));
    Settle();
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Coins"}));
    EXPECT_TRUE(server_->RequestsFor("buyAdventItem").empty());
}

TEST_F(DailyRewardsPopupTest, Countdown_RoundsHalfToEven_RewritesOnWholeSeconds_UnlockedFromTheLastDay) {
    // Day 4 of 4 is today and the only one not claimed. No later day is left to wait for, so the
    // countdown gives way to a fixed text.
    Event(4, 3, 3);
    DailyRewardsPopup& popup = Open(Tab::Event);
    EXPECT_EQ(popup._eventCountdownText->text(), "Rewards unlocked");
    EXPECT_EQ(popup._eventDaysLeftText->text(), "0 Days Remaining");
    EXPECT_EQ(popup.EventFinalReward()->State(), State::Available) << "reachable, not every day claimed";

    // Each pair writes the text for a tie, then for the whole second it must round to, and
    // compares. Both ties are needed: rounding halves up would turn 2.5 into 3, and cutting off
    // the fraction would turn 3.5 into 3.
    for (const auto& [left, same] : std::vector<std::pair<float, float>>{{2.5f, 2.0f}, {3.5f, 4.0f}}) {
        SCOPED_TRACE(left);
        popup.SetNextItemTimeLeft(left);
        popup.WriteCountdowns();
        const std::string written = popup._weeklyCountdownText->text();
        popup.SetNextItemTimeLeft(same);
        popup.WriteCountdowns();
        EXPECT_EQ(popup._weeklyCountdownText->text(), written) << "a tie goes to the even second";
    }
    popup.SetNextItemTimeLeft(0);
    // A marker text: a write during the next three frames would replace it.
    popup._weeklyCountdownText->SetText("kept");
    StepFrames(3);
    EXPECT_EQ(popup._weeklyCountdownText->text(), "kept") << "not written once the time is up";
}

TEST_F(DailyRewardsPopupTest, Monthly_JustGrantedDayPopsItsMarkOnceAfterTheTabShows_RestOfMonthTile) {
    // Claims come as a count here, not as a flag on each day: 5 means that days 1 to 5 are
    // claimed.
    Respond(R"({"monthly_daily_bonus_data":{"type":1,"num_bonuses_claimed":5,"bonus":)" + Days(31) + "}}");
    DailyRewardsPopup* popup = Popups().Load<DailyRewardsPopup>();
    // Init without Show, unlike Open, so the tiles can be checked before the tab appears. The
    // first argument, 5, is the day just granted, which sits at tile position 4.
    popup->Init(5, 0, 0, Tab::Monthly);
    ASSERT_EQ(popup->_monthlyRewards.size(), 28u);
    DailyLoginReward& fifth = *popup->_monthlyRewards[4];
    EXPECT_EQ(fifth.State(), State::Claimed);
    EXPECT_FALSE(fifth.CheckMarkShown()) << "the granted day waits for its pop-in";
    EXPECT_TRUE(popup->_monthlyRewards[3]->CheckMarkShown());
    EXPECT_EQ(popup->_monthlyRewards[27]->RewardData()->Day, 28);
    ASSERT_TRUE(popup->_restOfMonthReward->gameObject().activeSelf());
    EXPECT_EQ(popup->_restOfMonthReward->RewardData()->Day, 29) << "days 30 and 31 are not shown";
    EXPECT_EQ(popup->_monthNameTexts[0]->text(), "March");
    EXPECT_EQ(popup->_monthlyDaysLeftText->text(), "21 Days Remaining");

    popup->Show();
    // Two frames end before the 0.25 s delay is over; the 0.3 s that follow take the popup past
    // it.
    StepFrames(2);
    EXPECT_FALSE(fifth.CheckMarkShown());
    AdvanceSeconds(0.3);
    EXPECT_TRUE(fifth.CheckMarkShown()) << "popped in 0.25 s after the tab showed";
    AdvanceSeconds(1.0);
    EXPECT_EQ(fifth._checkMark->transform().localScale().x, 1.0f);
    // The position goes back to 0 once the pop-in has played, so selecting the tab again finds no
    // day to animate.
    EXPECT_EQ(popup->ClaimedPosition(Tab::Monthly), 0) << "played once per popup";
    popup->_tabGroup->Select(static_cast<int>(Tab::Weekly));
    popup->_tabGroup->Select(static_cast<int>(Tab::Monthly));
    EXPECT_TRUE(popup->_monthlyPanel->activeSelf());
    EXPECT_FALSE(popup->_weeklyPanel->activeSelf());
}

TEST_F(DailyRewardsDatesTest, DaysLeft_WeeklyByClaims_MonthlyByTheGameClockInTheDevicesZone) {
    struct Case {
        const char* name;
        int claimed;
        std::int64_t clock;
        int offsetHours;
        std::string weekly, month, monthly;
    } cases[] = {
        {"last evening of February", 0, 1772321400, 0, "7 Days Remaining", "February", "0 Days Remaining"},
        {"an hour east it is March", 0, 1772321400, 1, "7 Days Remaining", "March", "30 Days Remaining"},
        {"three claimed", 3, kMarch10, 0, "4 Days Remaining", "March", "21 Days Remaining"},
        {"six claimed", 6, kMarch10, 0, "1 Day Remaining", "March", "21 Days Remaining"},
    };
    // The first two rows share one moment, 23:30 UTC on the last day of February. One hour east it
    // is 00:30 on March 1, so the month changes and 31 - 1 = 30 days remain. The weekly text goes
    // by claims alone: 7 - 3 = 4, and 7 - 6 = 1 takes the singular.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine().SetUtcOffset(std::chrono::hours(c.offsetHours));
        // The rows keep their times in ascending order, because the clock cannot go back between
        // passes.
        SetClock(c.clock);
        Respond(R"({"weekly_daily_bonus_data":{"type":2,"num_bonuses_claimed":)" + std::to_string(c.claimed) +
                R"(,"bonus":)" + Days(7) + "}}");
        DailyRewardsPopup& popup = Open(Tab::Weekly);
        EXPECT_EQ(popup._weeklyDaysLeftText->text(), c.weekly);
        EXPECT_EQ(popup._monthNameTexts[0]->text(), c.month) << "the device clock says January 2025";
        EXPECT_EQ(popup._monthlyDaysLeftText->text(), c.monthly);
        popup.Hide();
        Settle();
    }
}

// Several rows carry two rewards to pin the order of choice: a card, pack or hero token is shown
// before gold, gold before gems, gems before salvage. Pack 77 takes its info text from the store
// item added first; pack 78 has none to show.
TEST_F(DailyRewardsPopupTest, Icons_FirstKindInOrder_QuantityTexts_AndTheirInfo) {
    above.storeItems.push_back(StoreItem(R"({"id": 77, "name": "Gold Pack", "icon": "icon_pack_gold"})"));
    struct Case {
        const char* day;
        Icon icon;
        std::string quantity;
        std::string info;
    } cases[] = {
        {R"("card":{"id":101,"level":2},"give_gold":5)", Icon::Card, "", ""},
        {R"("card":[{"id":101},{"id":102,"is_foil":true}],"hide_card":true)", Icon::FoilCard, "", "Legendary Foil"},
        {R"("give_pack":{"id":77,"quantity":3},"give_gold":5)", Icon::Pack, "x3", "Gold Pack"},
        {R"("pack":78)", Icon::Pack, "", ""},
        {R"("hero_xp":{"id":"random","num":40},"give_gold":5)", Icon::RandomHeroToken, "+40", "Random Hero Token"},
        {R"("hero_xp":{"id":4242,"num":40})", Icon::HeroToken, "+40", ""},
        {R"("give_gold":300,"give_hc":5)", Icon::Coins, "+300", "Coins"},
        {R"("give_hc":5,"give_sp":9)", Icon::Gems, "+5", "Gems"},
        {R"("give_sp":9)", Icon::Salvage, "+9", "Salvage"},
        {R"("item":{"id":10501,"quantity":4})", Icon::Fragment, "+4", "Myth Fragments\n"},
        {R"("item":{"id":1001,"quantity":2})", Icon::Item, "+2", "Small Energy Refill\nRefills 10 energy."},
        {R"("item":{"id":999999,"quantity":1})", Icon::Item, "+1", ""},
        {R"("hide_card":false)", Icon::None, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The row's reward goes into day 2 while IndexDay is 0, so the tile is unavailable and a
        // tap shows its info instead of starting a claim. A current_day of 9 does not make it
        // reachable.
        Respond(std::string(R"({"advent_current_data":{"type":3,"interactable_rewards":1,"index_day":0,)"
                            R"("current_day":9,"bonus":[{"day":1},{"day":2,)") +
                c.day + "}]}}");
        DailyRewardsPopup& popup = Open(Tab::Event);
        DailyLoginReward* tile = popup.EventTile(1);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->ShownIcon(), c.icon);
        EXPECT_EQ(tile->_quantityTexts[0]->text(), c.quantity);
        EXPECT_EQ(tile->_dayTexts[0]->text(), "Day 2");
        EXPECT_EQ(tile->State(), State::Unavailable);
        ASSERT_TRUE(Tap(*tile));
        Settle();
        const std::vector<std::string> messages = MessageTexts();
        // An empty info means no message at all, not a message with empty text.
        EXPECT_EQ(messages, c.info.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.info});
        // Closes the calendar and its message, so the next pass reads only its own messages.
        Popups().HideAllPopups(true);
        Settle();
    }
}

TEST_F(DailyRewardsPopupTest, Tiles_UnsortedCalendarShowsDates_TintFollowsTheState) {
    // With sort_bonuses_by_day off, tiles show a date instead of "Day 2" and the like. Only the
    // claim count marks a day as claimed here: 1 covers the first tile, not the second.
    Respond(R"({"monthly_daily_bonus_data":{"type":1,"sort_bonuses_by_day":false,"num_bonuses_claimed":1,)"
            R"("bonus":[{"day":1,"month":3,"give_gold":1},{"day":7,"month":0,"give_gold":2}]}})");
    DailyRewardsPopup& popup = Open(Tab::Monthly);
    DailyLoginReward& first = *popup._monthlyRewards[0];
    DailyLoginReward& second = *popup._monthlyRewards[1];
    EXPECT_EQ(first._dayTexts[0]->text(), "Mar 1");
    EXPECT_EQ(second._dayTexts[0]->text(), "Mar 7") << "month 0 is the current month";
    EXPECT_EQ(first.State(), State::Claimed);
    EXPECT_EQ(second.State(), State::Available);
    EXPECT_FALSE(second._tapArea->enabled()) << "a display-only calendar takes no taps";
    EXPECT_EQ(first._quantityTexts[0]->color(), first._claimedColor);
    EXPECT_EQ(second._quantityTexts[0]->color(), second._availableColor);
    // The calendar has just two days, so neither the rest-of-month tile nor the third day tile has
    // anything to show.
    EXPECT_FALSE(popup._restOfMonthReward->gameObject().activeSelf());
    EXPECT_FALSE(popup._monthlyRewards[2]->gameObject().activeSelf());
}

// --- Claiming and buying --------------------------------------------------------------------------

TEST_F(DailyRewardsPopupTest, TodaysFreeDay_ClaimedWithoutConfirmation_ThroughTheServer) {
    // Today is day 5 and has no price of its own, so it is free; the calendar's fee of 20 gems is
    // for missed days.
    Event(10, 4, 2);
    DailyRewardsPopup& popup = Open(Tab::Event);
    DailyLoginReward& today = *popup.EventTile(4);
    ASSERT_EQ(today.RewardData()->Day, 5);
    ASSERT_TRUE(Tap(today));
    EXPECT_EQ(Visible<ConfirmPopup>(), nullptr);
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<LoadingPopup>() != nullptr);
    ASSERT_TRUE(RunUntilAnswered("buyAdventItem", 1));
    // The index counts from 0: day 5 goes out as 4.
    EXPECT_EQ(Sent("buyAdventItem", {"advent_buy_index"}), (std::vector<std::string>{"advent_buy_index=4"}));
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    EXPECT_EQ(Visible<RewardPopup>()->Rewards().front()->Title, "Reward of Day 5");
    EXPECT_EQ(today.State(), State::Claimed);
    EXPECT_TRUE(today.RewardData()->IsClaimed) << "stays claimed while the record lives";
    // Loading popups may still exist after closing, so each one found must be hidden; finding none
    // passes as well.
    for (LoadingPopup* loading : engine::GameObject::FindObjectsOfType<LoadingPopup>(true))
        EXPECT_FALSE(loading->IsVisible());
}

TEST_F(DailyRewardsPopupTest, PaidDays_AskFirstWithTheirCost_TooFewGemsOrCoinsSendNothing) {
    struct Case {
        const char* name;
        std::string fee;
        int day;
        int cost;
        std::string title, message, shortage;
    } cases[] = {
        {"a missed day at the fee", R"({"sc_cost":0,"hc_cost":150})", 3, 0, "Purchase Missed Goodies?",
         "Would you like to spend 150 Gems to purchase the day you missed?", "Get more gems to purchase this goodie."},
        {"today with its own price", R"({"sc_cost":0,"hc_cost":20})", 5, 120, "Purchase Goodies?",
         "Would you like to claim this item? Purchase this day for 120 Gems?",
         "Get more gems to purchase this goodie."},
        {"a missed day paid in coins", R"({"sc_cost":900,"hc_cost":0})", 2, 0, "Purchase Missed Goodies?",
         "Would you like to spend 900 Coins to purchase the day you missed?",
         "Get more Pellbury coins to purchase this goodie."},
    };
    // IndexDay 4 makes day 5 today, so days 3 and 2 are missed and cost the calendar's fee, while
    // today costs its own price: 120 gems, not the fee of 20. With 100 gems and 500 coins none of
    // the three can be paid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string days = Days(10, 0);
        Respond(R"({"advent_current_data":{"type":3,"interactable_rewards":1,"index_day":4,"current_day":5,)"
                R"("fee_cost":)" + c.fee + R"(,"bonus":)" + days + "}}");
        // The price is set on the parsed record, so this must follow the reply and come before the
        // popup opens. 0 means the day has no price of its own.
        Bonuses().EventLoginBonus->Bonuses[static_cast<std::size_t>(c.day - 1)]->PurchaseCost = c.cost;
        DailyRewardsPopup& popup = Open(Tab::Event);
        ASSERT_TRUE(Tap(*popup.EventTile(static_cast<std::size_t>(c.day - 1))));
        ASSERT_TRUE(RunUntilVisible<ConfirmPopup>());
        ConfirmPopup& confirm = *Visible<ConfirmPopup>();
        EXPECT_EQ(confirm.Title->text(), c.title);
        EXPECT_EQ(confirm.Message->text(), c.message);
        // The question is asked even when the purse is too small; the shortage message comes only
        // after the yes.
        confirm.OnYes();
        Settle();
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{c.shortage}));
        Popups().HideAllPopups(true);
        Settle();
    }
    EXPECT_TRUE(server_->RequestsFor("buyAdventItem").empty());

    // Enough gems: the missed day goes out once the question has closed; "no" sends nothing.
    Respond(R"({"advent_current_data":{"type":3,"interactable_rewards":1,"index_day":4,"current_day":5,)"
            R"("fee_cost":{"sc_cost":0,"hc_cost":20},"bonus":)" + Days(10) + "}}");
    DailyRewardsPopup& popup = Open(Tab::Event);
    ASSERT_TRUE(Tap(*popup.EventTile(1)));
    ASSERT_TRUE(RunUntilVisible<ConfirmPopup>());
    Visible<ConfirmPopup>()->Hide();
    Settle();
    ASSERT_TRUE(Tap(*popup.EventTile(2)));
    ASSERT_TRUE(RunUntilVisible<ConfirmPopup>());
    Visible<ConfirmPopup>()->OnYes();
    ASSERT_TRUE(RunUntilAnswered("buyAdventItem", 1));
    // Exactly one request, for index 2, which is day 3: closing the first question without a yes
    // sent nothing for day 2.
    EXPECT_EQ(Sent("buyAdventItem", {"advent_buy_index"}), (std::vector<std::string>{"advent_buy_index=2"}));
}

TEST_F(DailyRewardsPopupTest, AReplyWithoutRewards_OnlyClosesTheLoadingPopup) {
    // Set before the tap, so that the purchase gets this reply. It reports success but carries no
    // rewards, and success alone must not mark the day claimed: the tile stays available.
    server_->SetReply("buyAdventItem", Reply::Text(R"({"result":true,"time":1773144010})"));
    Event(10, 4, 2);
    DailyRewardsPopup& popup = Open(Tab::Event);
    DailyLoginReward& today = *popup.EventTile(4);
    ASSERT_TRUE(Tap(today));
    ASSERT_TRUE(RunUntilAnswered("buyAdventItem", 1));
    Settle();
    EXPECT_EQ(today.State(), State::Available);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<RewardPopup>(), nullptr);
    for (LoadingPopup* loading : engine::GameObject::FindObjectsOfType<LoadingPopup>(true))
        EXPECT_FALSE(loading->IsVisible());
}

TEST_F(DailyRewardsPopupTest, CompletingTheCalendar_RaisesTheFinalReward_BothRewardPopupsTitled) {
    // The fixture answers the first purchase with a day's reward, the second with the last day's and
    // the completion reward.
    Event(3, 2, 1);
    int raised = 0;
    engine::Lifetime listener;
    // The callback holds raised by reference; listener is declared after raised and is therefore
    // destroyed before it.
    Bonuses().OnFinalRewardClaimed.AddListener(listener.Watch(), [&raised] { ++raised; });
    DailyRewardsPopup& popup = Open(Tab::Event);
    ASSERT_NE(popup.EventFinalReward(), nullptr);
    // Today is the last day, so the final reward is available although day 2 is still missing.
    EXPECT_EQ(popup.EventFinalReward()->State(), State::Available);

    // Today's day first: its reward popup hides the calendar, which comes back when it closes.
    ASSERT_TRUE(Tap(*popup.EventTile(2)));
    ASSERT_TRUE(RunUntilAnswered("buyAdventItem", 1));
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    EXPECT_EQ(Visible<RewardPopup>()->Rewards().front()->Title, "Reward of Day 3");
    EXPECT_EQ(raised, 0);
    Visible<RewardPopup>()->Hide();
    ASSERT_TRUE(RunUntilVisible<DailyRewardsPopup>());

    // Then the missed day, which completes the calendar.
    ASSERT_TRUE(Tap(*popup.EventTile(1)));
    // Day 2 lies before today, so it costs the fee of 20 gems and asks first, unlike the free day
    // 3.
    ASSERT_TRUE(RunUntilVisible<ConfirmPopup>());
    Visible<ConfirmPopup>()->OnYes();
    ASSERT_TRUE(RunUntilAnswered("buyAdventItem", 2));
    // Raised by the answer itself, while the day's reward popup has yet to be closed.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(popup.EventFinalReward()->State(), State::Claimed) << "also after the calendar came back";
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    EXPECT_EQ(Visible<RewardPopup>()->Rewards().front()->Title, "Reward of Day 2");
    std::vector<std::string> titles;
    // The search also covers popups that are not showing, such as one waiting its turn. Those
    // being destroyed are left out, or the closed popup of day 3 could still be counted.
    for (RewardPopup* reward : engine::GameObject::FindObjectsOfType<RewardPopup>(true))
        if (!reward->gameObject().IsDestroying()) titles.push_back(reward->Rewards().front()->Title);
    // Sorted, so that the order in which the objects are found does not matter.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Completed Calendar Reward", "Reward of Day 2"}))
        << "one popup each: the completion reward is shown or queued once";

    // The completion popup follows once the day's reward and the calendar have closed.
    Visible<RewardPopup>()->Hide();
    ASSERT_TRUE(RunUntilVisible<DailyRewardsPopup>());
    Visible<DailyRewardsPopup>()->Hide();
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    EXPECT_EQ(Visible<RewardPopup>()->Rewards().front()->Title, "Completed Calendar Reward");
    // 200 matches the give_hc that Event puts into completed_bonus.
    EXPECT_EQ(Visible<RewardPopup>()->Rewards().front()->HardCurrency, 200);
    Visible<RewardPopup>()->Hide();
    Settle();
    // A few more frames give a second copy the chance to appear before the check.
    StepFrames(5);
    EXPECT_TRUE(Popups().visiblePopups().empty()) << "nothing is shown twice";
}

}  // namespace
