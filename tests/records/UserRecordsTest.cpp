/*
 * Checks how player records are filled from server replies: the user with its settings, and the
 * tasks, deck types, items and reward packs. Most tests read a shared JSON fixture or a small
 * inline node, then compare fields, including the defaults used when a key is absent or has the
 * wrong type. Time-dependent values are tested with explicit timestamps, except for install dates,
 * which need the engine's clock set first. Defaults differ between a missing key, a missing parent
 * table and a record made in code, so the tests pin each case separately.
 */
#include <chrono>

#include "net/JSONObjectExtension_ServiceData.h"
#include "records/PlayerRecordsFixture.h"
#include "records/ServiceUserData.h"
#include "records/ServiceUserDeckTypeData.h"
#include "records/ServiceUserItemData.h"
#include "records/ServiceUserTaskData.h"
#include "support/EngineTest.h"

using namespace std::chrono;
using VyxCore::Data::JSONObjectExtension_ServiceData;

namespace {

TEST_F(PlayerRecordsTest, UserData_ReadsEveryKeyOfTheFixture) {
    auto reply = Fixture("user.json");
    ServiceUserData user(Field(reply, "user_data"));

    EXPECT_EQ(user.UserID, 4711);
    EXPECT_EQ(user.Name, "Marla");
    EXPECT_EQ(user.InstallDate, sys_days{2026y / 3 / 14} + 9h + 26min + 53s);
    EXPECT_EQ(user.HardCurrency, 250);
    EXPECT_EQ(user.SoftCurrency, 12000);
    EXPECT_EQ(user.MaxSoftCurrency, 50000);
    EXPECT_EQ(user.Level, 12);
    EXPECT_EQ(user.XP, 1200);
    // "caps" present: the missing cap takes its default.
    EXPECT_EQ(user.MaxSalvage, 400);
    EXPECT_EQ(user.MaxCards, 50);
    EXPECT_TRUE(user.UsingBattlefieldCombos);
    EXPECT_TRUE(user.LootBoostActive);
    EXPECT_TRUE(user.DailyAdViewed);
    EXPECT_TRUE(user.FtueProgressSyncEnable);
    EXPECT_TRUE(user.HasQorvID) << "presence counts, not the value false";
    EXPECT_EQ(user.ComboPassExpirationTime, 1800086400);
    // The expiry second itself no longer counts: the pass is active one second before 1800086400
    // and inactive at it.
    EXPECT_TRUE(user.IsComboPassActive(1800086399));
    EXPECT_FALSE(user.IsComboPassActive(1800086400));

    EXPECT_EQ(user.TopDeckSkills, (std::map<std::string, int>{{"armored", 3}, {"strike", 1}}));
    EXPECT_EQ(user.CardsByRarity, (std::map<int, int>{{1, 50}, {4, 2}})) << "non-integer keys are skipped";
    EXPECT_EQ(user.AutoBattleSettings,
              (std::map<AutoBattleSettingType, int>{{AutoBattleSettingType::Adventure, 305}}));

    EXPECT_FALSE(user.Flags.MusicOn);
    EXPECT_TRUE(user.Flags.SoundOn);
    EXPECT_EQ(user.Flags.Tutorial, 1);
    EXPECT_TRUE(user.Flags.AutoPilotOn);
    EXPECT_EQ(user.Flags.Speed, 2);
    EXPECT_EQ(user.Flags.NumDecksEnabled, 5);
    EXPECT_FLOAT_EQ(user.Flags.TimeOffset, 1.5f);
    EXPECT_EQ(user.LevelReward.EnergyIncrease, 5);
    EXPECT_TRUE(user.LevelReward.EnergyRefill);
    ASSERT_TRUE(user.RawData());
    // The raw text is kept in compact form; the sixteen characters compared run up to and
    // including the first comma.
    EXPECT_EQ(user.RawData()->substr(0, 16), "{\"user_id\":4711,");
}

// Without a "caps" table the caps stay 0, unlike the fixture, where the table exists and a missing
// cap becomes 400. The recharge times and flags still get their non-zero defaults.
TEST_F(PlayerRecordsTest, UserData_DefaultsWithoutCapsFlagsOrNode) {
    ServiceUserData bare(Node(R"({"user_id":1})"));
    EXPECT_EQ(bare.MaxSalvage, 0);
    EXPECT_EQ(bare.MaxCards, 0);
    EXPECT_EQ(bare.Level, 1);
    EXPECT_EQ(bare.EnergyRechargeTime, 60);
    EXPECT_EQ(bare.StaminaRechargeTime, 300);
    EXPECT_FALSE(bare.HasQorvID);
    EXPECT_TRUE(bare.Flags.MusicOn);
    EXPECT_EQ(bare.Flags.NumDecksEnabled, 3);

    // A null node is accepted: the settings keep their defaults, the tables are empty and there is
    // no raw text.
    ServiceUserData missing(nullptr);
    EXPECT_TRUE(missing.Flags.MusicOn);
    EXPECT_TRUE(missing.Flags.SoundOn);
    EXPECT_TRUE(missing.TopDeckSkills.empty());
    EXPECT_FALSE(missing.RawData());
}

// Mapping onto a user that already holds data follows two rules. A settings key present in the
// reply replaces the whole earlier value, even when the new one is empty or partial; a key that is
// absent leaves the earlier value alone.
TEST_F(PlayerRecordsTest, UserData_MapRefillsTheSettingsItHolds) {
    ServiceUserData user(Node(R"({"auto_battle_settings":{"1":305},"flags":{"speed":2}})"));
    // The second reply names "flags" without "speed", so the 2 from the first reply must not
    // survive.
    user.Map(Node(R"({"auto_battle_settings":{},"flags":{"autopilot":1}})"));
    EXPECT_TRUE(user.AutoBattleSettings.empty()) << "an empty table clears the earlier one";
    EXPECT_TRUE(user.Flags.AutoPilotOn);
    EXPECT_EQ(user.Flags.Speed, 0) << "the settings record is mapped again, absent keys to their defaults";
    user.Map(Node(R"({"user_id":2})"));
    EXPECT_TRUE(user.Flags.AutoPilotOn) << "settings absent from the reply stay";
}

TEST_F(PlayerRecordsTest, UserData_EnergyAndStaminaFromTheGameClock) {
    // Times are in seconds: "since" is the last update and "now" the moment asked about. "toNext"
    // is the wait until the next point, 0 when none is due.
    struct Case {
        const char* name;
        int value, cap, recharge, since;
        std::int64_t now;
        int current, toNext;
    };
    // In the second case 125 seconds have passed at 60 per point: two full periods turn 40 into
    // 42, and the 5 seconds left over leave 55 to wait. In the fourth, 600 seconds would add ten
    // points to 95, but the gain ends at 100. A value already above the cap is not cut down to it.
    const Case cases[] = {
        {"above the cap stays", 120, 100, 60, 1000, 5000, 120, 0},
        {"one point per period", 40, 100, 60, 1000, 1125, 42, 55},
        {"no time passed", 40, 100, 60, 1000, 1000, 40, 60},
        {"gain stops at the cap", 95, 100, 60, 1000, 1600, 100, 0},
        {"at the cap", 100, 100, 60, 1000, 1001, 100, 0},
        {"zero recharge never rises", 40, 100, 0, 1000, 9000, 40, 0},
        {"negative recharge never rises", 40, 100, -5, 1000, 9000, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string energy = "{\"energy\":" + std::to_string(c.value) +
                                   ",\"max_energy\":" + std::to_string(c.cap) +
                                   ",\"energy_recharge_time\":" + std::to_string(c.recharge) +
                                   ",\"last_energy_update_time\":" + std::to_string(c.since) + "}";
        ServiceUserData user(Node(energy));
        EXPECT_EQ(user.GetCurrentEnergy(c.now), c.current);
        EXPECT_EQ(user.SecondsToNextEnergy(c.now), c.toNext);

        // Stamina must follow the same rules as energy, so the same numbers are reused. Its
        // timestamp key is spelled "last_stam_update_time", not in the pattern of the other
        // stamina keys.
        const std::string stamina = "{\"stamina\":" + std::to_string(c.value) +
                                    ",\"max_stamina\":" + std::to_string(c.cap) +
                                    ",\"stamina_recharge_time\":" + std::to_string(c.recharge) +
                                    ",\"last_stam_update_time\":" + std::to_string(c.since) + "}";
        ServiceUserData staminaUser(Node(stamina));
        EXPECT_EQ(staminaUser.GetCurrentStamina(c.now), c.current);
        EXPECT_EQ(staminaUser.SecondsToNextStamina(c.now), c.toNext);
    }
}

// Kept apart from the other tests because it sets the engine's local time, which decides the day
// for texts without a date.
class UserInstallDateTest : public testsupport::EngineTest {};

TEST_F(UserInstallDateTest, UserData_InstallDateWithoutADateIsOnTheCurrentDay) {
    const system_clock::time_point today = sys_days{2026y / 12 / 27};
    // The clock must be set before any parsing. The 15:04 is there to show that only the day is
    // used: results start from midnight, not from the current time.
    engine().SetNowLocal(today + 15h + 4min);

    EXPECT_EQ(ServiceUserData(VyxCore::Data::JSONObject::FromText("{}")).InstallDate, today)
        << "the default text 00:00:00";
    EXPECT_EQ(ServiceUserData::ParseInstallDate("12:30:05"), today + 12h + 30min + 5s);
    EXPECT_EQ(ServiceUserData::ParseInstallDate("2025-01-02T03:04:05"),
              sys_days{2025y / 1 / 2} + 3h + 4min + 5s);
    // The slashed form is month first, so 01/02 is the second of January, the same moment as the
    // ISO text above.
    EXPECT_EQ(ServiceUserData::ParseInstallDate("01/02/2025 03:04:05"),
              sys_days{2025y / 1 / 2} + 3h + 4min + 5s);
    // A day that does not exist is rejected and not rolled over into March; like unreadable text,
    // it falls back to midnight of the current day.
    EXPECT_EQ(ServiceUserData::ParseInstallDate("2025-02-30"), today);
    EXPECT_EQ(ServiceUserData::ParseInstallDate("soon"), today);
    // Exactly two messages: one for each rejected text, and none for the time-only, ISO or slashed
    // forms.
    EXPECT_EQ(log.CountContaining("is not a date"), 2u);
}

TEST_F(PlayerRecordsTest, UserTaskData_ReadsTasksOfEachType) {
    auto tasks =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceUserTaskData>(Fixture("user.json"), "user_tasks");
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0]->Type, ServiceUserTaskData::TYPE_RESEARCH);
    EXPECT_EQ(tasks[0]->Slot, 1);
    EXPECT_EQ(tasks[0]->TaskID2, 202);
    // Time left is the end time minus the given moment, so 600 here puts the end at 1800000600. It
    // is not clamped at zero, as the training task shows.
    EXPECT_EQ(tasks[0]->TimeLeft(1800000000), 600);
    EXPECT_EQ(tasks[1]->Type, ServiceUserTaskData::TYPE_TRAINING);
    EXPECT_EQ(tasks[1]->TaskID1, 1005);
    EXPECT_EQ(tasks[1]->TimeLeft(1800000000), -1000) << "an ended task has negative time left";
    EXPECT_EQ(tasks[2]->Type, ServiceUserTaskData::TYPE_MASTERY);
    EXPECT_EQ(tasks[2]->Index, -1);
    EXPECT_EQ(tasks[2]->EndTime, 0);
    EXPECT_FALSE(tasks[0]->RawData()) << "tasks keep no raw text";
}

TEST_F(PlayerRecordsTest, UserDeckTypeData_TypeToDeck) {
    ServiceUserDeckTypeData types(Field(Fixture("user.json"), "user_deck_types"));
    EXPECT_EQ(types.DeckFor(1), 7);
    EXPECT_EQ(types.DeckFor(2), 0);

    // An array in place of the expected table leaves the dictionary empty, the same state as a
    // default-constructed record.
    ServiceUserDeckTypeData wrong(Node(R"(["x"])"));
    EXPECT_TRUE(wrong.DeckTypeDict.empty());
    EXPECT_TRUE(ServiceUserDeckTypeData().DeckTypeDict.empty());
}

// The count may arrive as "quantity", "number" or "amount", and all three fill the same field. An
// absent order becomes 999, and a string where a number belongs gives 0, even when it holds
// digits, as with the id "7".
TEST_F(PlayerRecordsTest, UserItemData_CountUnderEachName) {
    struct Case {
        const char* json;
        int id, number, order;
    };
    const Case cases[] = {
        {R"({"id":5,"quantity":3,"order":2})", 5, 3, 2},
        {R"({"id":5,"number":4})", 5, 4, 999},
        {R"({"amount":5})", 0, 5, 999},
        {R"({"id":"7","quantity":"x"})", 0, 0, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh item for each case keeps values of the previous one from hiding a field that was
        // not read.
        ServiceUserItemData item;
        JsonConvert::DeserializeObject(c.json, item);
        EXPECT_EQ(item.ItemID, c.id);
        EXPECT_EQ(item.Number, c.number);
        EXPECT_EQ(item.Order, c.order);
    }
    // The last case has two mistyped members, id and quantity, hence at least two lines.
    EXPECT_GE(log.Lines().size(), 2u) << "mistyped members are logged";
    // Whatever name the count was read under, it is written back as "quantity".
    EXPECT_EQ(JsonConvert::SerializeObject(ServiceUserItemData()), R"({"id":0,"order":999,"quantity":0})");
}

// The two ways of making a pack have different defaults. Read from JSON, an absent number and
// order are 0; built in code from an id, they are 1 and 999. The order also differs from the user
// item above, where an absent one reads as 999.
TEST_F(PlayerRecordsTest, RewardPackData_SerializerAndCodeDefaults) {
    ServiceRewardPackData read;
    JsonConvert::DeserializeObject(R"({"id":9,"chance":true})", read);
    EXPECT_EQ(read.ItemID, 9);
    EXPECT_EQ(read.Number, 0);
    EXPECT_EQ(read.Order, 0);
    EXPECT_TRUE(read.IsChanceItem);

    ServiceRewardPackData made(9);
    EXPECT_EQ(made.Number, 1);
    EXPECT_EQ(made.Order, 999);
    EXPECT_FALSE(made.IsChanceItem);
}

}  // namespace
