// The login-bonus manager's weekly calendar: taken from the replies, replaced whole, and its cycle
// id offered to the player manager from the manager's creation on.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "rewards/LoginBonusManager.h"
#include "state/PlayerNeighbours.h"
#include "support/EngineTest.h"

namespace {

class LoginBonusManagerTest : public testsupport::EngineTest {
  protected:
    static void Respond(LoginBonusManager& bonuses, const std::string& json) {
        auto response = VyxCore::Data::JSONObject::FromText(json);
        bonuses.OnAPIResponse(*response);
    }
};

TEST_F(LoginBonusManagerTest, WeeklyCycle_FollowsTheLastReplyThatCarriesTheCalendar) {
    EXPECT_EQ(IWeeklyLoginBonus::Current(), nullptr);
    LoginBonusManager& bonuses = engine::GameObject::Create("Bonuses").AddComponent<LoginBonusManager>();
    ASSERT_EQ(IWeeklyLoginBonus::Current(), &bonuses);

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
    }
    ASSERT_TRUE(bonuses.WeeklyLoginBonus);
    EXPECT_EQ(bonuses.WeeklyLoginBonus->CalendarID, 9);  // replaced whole, not merged

    engine::DestroyImmediate(&bonuses.gameObject());
    EXPECT_EQ(IWeeklyLoginBonus::Current(), nullptr);
}

}  // namespace
