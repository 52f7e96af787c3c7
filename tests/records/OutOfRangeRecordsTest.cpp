// Records whose outside numbers do not fit what they are read or worked into: a logged read
// failure and the default, never a garbage value.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/Card.h"
#include "records/CardRecordsFixture.h"
#include "records/InventoryCard.h"
#include "records/ServiceEventData.h"
#include "records/ServiceEventRewardData.h"
#include "records/ServiceMissionData.h"
#include "records/ServiceUserData.h"
#include "records/ServiceUserItemData.h"
#include "support/EngineTest.h"

using namespace std::chrono;
using Quobbly::Data::Card;
using Quobbly::Data::CardLevelStats;

namespace {

// Supplies the settable clock and the captured log that the install date checks rely on.
class OutOfRangeInstallDateTest : public testsupport::EngineTest {};

TEST_F(OutOfRangeInstallDateTest, AYearTheClockCannotHold_TakesTheFailureBranch) {
    const system_clock::time_point today = sys_days{2026y / 12 / 27};
    // The clock stands at 15:00 while the expected result is midnight, which shows that the
    // fallback is the current day without its time.
    engine().SetNowLocal(today + 15h);
    // A clock that counts nanoseconds in 64 bits runs from 21 September 1677 to 11 April 2262. The
    // last two texts are the days just outside either end; the others are far outside, in each of
    // the accepted layouts.
    for (const char* text : {"0001-01-01", "0001-01-01 00:00:00", "9999-12-31T23:59:59", "01/01/0001",
                             "12/31/9999 23:59:59", "1677-09-20", "2262-04-12"}) {
        SCOPED_TRACE(text);
        // Cleared for each text so that the count of one below belongs to this text alone.
        log.Clear();
        EXPECT_EQ(ServiceUserData::ParseInstallDate(text), today);
        EXPECT_EQ(log.CountContaining("is not a date"), 1u);
    }
    // The clock's own span still reads.
    EXPECT_EQ(ServiceUserData::ParseInstallDate("1700-01-01"), sys_days{1700y / 1 / 1});
    // A readable text keeps its time of day, unlike the fallback above.
    EXPECT_EQ(ServiceUserData::ParseInstallDate("2250-06-30 12:00:00"), sys_days{2250y / 6 / 30} + 12h);
}

using OutOfRangeCardTest = CardRecordsTest;

TEST_F(OutOfRangeCardTest, CardNumbers_KeepTheirDefaults) {
    engine::LogCapture log;
    // The texts reach the reader as different kinds of number: 1e30 is a float,
    // 12345678901234567890 fits only an unsigned 64-bit integer, and its negative fits no 64-bit
    // integer and is parsed as a float.
    for (const char* number : {"1e30", "-1e30", "12345678901234567890", "-12345678901234567890"}) {
        SCOPED_TRACE(number);
        log.Clear();
        Card card;
        const std::string text = std::string(R"({"id":)") + number + R"(,"attack":)" + number +
                                 R"(,"health":)" + number + R"(,"rarity":)" + number + R"(,"name":"Ada"})";
        ASSERT_TRUE(JsonConvert::DeserializeObject(text, card));
        // Compared with a fresh card instead of a literal, so the test follows the record's own
        // defaults.
        EXPECT_EQ(card.ID, Card().ID);
        EXPECT_EQ(card.Rarity, Card().Rarity);
        EXPECT_EQ(card.getLevel(1).Attack, 0);
        // One line for each of id, attack, health and rarity; the name is readable and logs
        // nothing.
        EXPECT_EQ(log.CountContaining("out of the range"), 4u);

        InventoryCard owned;
        EXPECT_TRUE(JsonConvert::DeserializeObject(
            std::string(R"({"unit_index":)") + number + R"(,"unit_id":3})", owned));
        EXPECT_EQ(owned.UnitIndex, InventoryCard().UnitIndex);
        // A good member next to the bad one is still read.
        EXPECT_EQ(owned.UnitId, 3);

        ServiceUserItemData item;
        EXPECT_TRUE(
            JsonConvert::DeserializeObject(std::string(R"({"id":)") + number + R"(,"quantity":2})", item));
        EXPECT_EQ(item.ItemID, ServiceUserItemData().ItemID);
        EXPECT_EQ(item.Number, 2);
    }
}

TEST_F(OutOfRangeCardTest, WorkedOutStatsBeyondAnInt_AreLoggedAndFallBack) {
    engine::LogCapture log;
    // A power too large in either direction gives 0 and one log line. The ordinary pair after
    // these logs nothing, so the count stays at two.
    EXPECT_EQ(Card::GetCardPower(1000000000, 5), 0);
    EXPECT_EQ(Card::GetCardPower(-1000000000, 5), 0);
    EXPECT_EQ(Card::GetCardPower(10, 5), 35);
    EXPECT_EQ(log.CountContaining("does not fit an int"), 2u);

    // Seven times 3e38 is beyond the largest float, about 3.4e38, so the last modifier also covers
    // a product that a float can only hold as infinity.
    for (const float mod : {1e30f, -1e30f, 3e38f}) {
        SCOPED_TRACE(mod);
        log.Clear();
        config.healthMod = mod;
        CardLevelStats stats;
        stats.SetHealth(7);
        // The fallback is the unmodified health, not 0 as for the card power.
        EXPECT_EQ(stats.Health(), 7) << "the health as read";
        EXPECT_EQ(log.CountContaining("does not fit an int"), 1u);
    }
}

TEST(OutOfRangeMission, EnergyCostBeyondAnInt_IsLoggedAndTheBaseCostStays) {
    engine::LogCapture log;
    struct Case {
        int base;
        float perLevel;
        int level;
    };
    // The overflow arises at different steps. In the first three cases the product is too large,
    // as with 2 x 2e9 = 4e9. In the last two the product is only 1 or -1, and adding it to the
    // base leaves the int range. The smallest int is written as a subtraction because 2147483648
    // is not an int literal.
    for (const Case& c : {Case{4, 1e30f, 1}, Case{4, -1e30f, 1}, Case{4, 2e9f, 2}, Case{2147483647, 1.0f, 1},
                          Case{-2147483647 - 1, -1.0f, 1}}) {
        SCOPED_TRACE(std::to_string(c.perLevel) + " x " + std::to_string(c.level));
        log.Clear();
        ServiceMissionData mission;
        mission.BaseEnergyReq = c.base;
        mission.EnergyPerLevel = c.perLevel;
        EXPECT_EQ(mission.BattleEnergyCost(c.level), c.base);
        EXPECT_EQ(log.CountContaining("does not fit an int"), 1u);
    }
}

TEST(OutOfRangeEvent, MinRankOfTheLargestInt_EndsTheBandsWithoutAnOverflow) {
    // Tiers walk in their order; the next tier's best rank is one below the worst of the one before.
    ServiceEventData event;
    event.Map(VyxCore::Data::JSONObject::FromText(
        R"({"id":5,"event_reward":[{"tier":1,"req":{"min_rank":10}},{"tier":2,"req":{"min_rank":2147483647}},)"
        R"({"tier":3,"req":{"min_rank":2147483647}}],"milestone_reward":[{"tier":2,"req":{"min_rank":2147483647}},)"
        R"({"tier":1,"req":{"min_rank":5}}]})"));
    ASSERT_EQ(event.EventRewards.size(), 3u);
    EXPECT_EQ(event.EventRewards[0]->MaxRank, 1);
    // The band starts one past the worst rank of tier 1: 10 + 1 = 11.
    EXPECT_EQ(event.EventRewards[1]->MaxRank, 11);
    // Adding one to the largest int would be a signed overflow, which C++ leaves undefined, so the
    // value is held there instead.
    EXPECT_EQ(event.EventRewards[2]->MaxRank, 2147483647) << "no rank lies below the largest";
    ASSERT_EQ(event.MilestoneRewards.size(), 2u);
    // The milestone list sends tier 2 first and the bands follow the reply's order: the first
    // entry starts at rank 1, and the one after it is held at the largest int although its own
    // min_rank is 5.
    EXPECT_EQ(event.MilestoneRewards[0]->MaxRank, 1);
    EXPECT_EQ(event.MilestoneRewards[1]->MaxRank, 2147483647);
}

}  // namespace
