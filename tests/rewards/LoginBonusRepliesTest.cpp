// The login's further daily rewards across the replies that come before the home screen shows
// them, and a later home start after they were shown and cleared, with no reply in between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginBonusFixture.h"
#include "rewards/LoginBonusManager.h"
#include "rewards/RewardPopup.h"

namespace {

class LoginBonusRepliesTest : public logintest::LoginBonusFixture {
  protected:
    static constexpr const char* kGrants =
        R"({"daily_rewards":[["streak","{\"gold\":150}"],["comeback","{\"hc\":7}"]],"vip_daily_rewards":{"hc":9}})";

    engine::RoutineHandle Start() { return Bonuses().StartCoroutine(Bonuses().ShowLoginBonus()); }
    std::vector<int> Shown() {
        std::vector<int> out;
        RewardPopup* rewards = Visible<RewardPopup>();
        if (!rewards) return out;
        // Coins, plus 1000 per gem: the VIP record first, then the further rewards in server order.
        for (const auto& reward : rewards->Rewards()) out.push_back(reward->SoftCurrency + 1000 * reward->HardCurrency);
        // The popup appends its own mega quest record last.
        if (!out.empty()) out.pop_back();
        return out;
    }
};

TEST_F(LoginBonusRepliesTest, FurtherRewards_KeptByRepliesWithoutTheKey_RebuiltByRepliesWithIt) {
    struct Case {
        const char* what;
        std::vector<std::string> later;  // replies between the grant and the show
        std::vector<int> shown;
    };
    for (const Case& c : {
             Case{"replies without the key keep them",
                  {R"({"result":true,"message":"recordEvent"})", R"({"result":true,"message":"setPlayerPrefs"})",
                   R"({"result":true,"user_data":{"id":5}})"},
                  {9000, 150, 7000}},
             Case{"a reply with an empty list empties it", {R"({"daily_rewards":[]})"}, {9000}},
             Case{"a reply with a null list empties it", {R"({"daily_rewards":null})"}, {9000}},
             Case{"a reply with a new list replaces it", {R"({"daily_rewards":[["other","{\"gold\":5}"]]})"},
                  {9000, 5}},
         }) {
        SCOPED_TRACE(c.what);
        Respond(kGrants);
        for (const std::string& reply : c.later) Respond(reply);
        engine::RoutineHandle routine = Start();
        ASSERT_TRUE(RunUntilVisible<RewardPopup>());
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FALSE(routine.IsRunning()) << "VIP and further rewards only: no calendar to wait for";
        EXPECT_FALSE(Bonuses().DailyRewardData) << "cleared once shown";
        Visible<RewardPopup>()->Hide();
        Settle();
        ASSERT_TRUE(Popups().visiblePopups().empty());
    }
}

TEST_F(LoginBonusRepliesTest, LaterHomeStartAfterClearData_WithoutAnyReply_EndsAtOnceShowingNothing) {
    engine::RoutineHandle routine = Start();
    StepFrames(5);
    EXPECT_TRUE(routine.IsRunning()) << "the first reply is waited for";
    Respond(kGrants);
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    Visible<RewardPopup>()->Hide();
    Settle();
    ASSERT_FALSE(Bonuses().DailyRewardData);

    // Back on the home screen with no reply since the grants were cleared.
    routine = Start();
    StepFrames(2);
    EXPECT_FALSE(routine.IsRunning()) << "the home start-up goes on";
    EXPECT_TRUE(Popups().visiblePopups().empty());

    // A reply makes the list present again; new grants still show at the next start.
    Respond(R"({"result":true})");
    ASSERT_TRUE(Bonuses().DailyRewardData);
    EXPECT_TRUE(Bonuses().DailyRewardData->empty());
    Respond(kGrants);
    routine = Start();
    ASSERT_TRUE(RunUntilVisible<RewardPopup>());
    EXPECT_EQ(Shown(), (std::vector<int>{9000, 150, 7000}));
}

}  // namespace
