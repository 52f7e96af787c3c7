/*
 * The tests feed server replies to the player manager and check the record it holds: values
 * derived from the clock, events and attribution calls set off by a new record, and lookup tables
 * built from a reply. Most are tables of cases run against one manager, so state carries from case
 * to case and each case first sends the reply that sets its baseline. Replies are mostly
 * dispatched directly. The requests test goes through the loopback server instead, to check the
 * sent form fields and that callbacks run after the managers have read the reply.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/AppInfo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "responses/AccountResponses.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/InitResponse.h"

namespace {

using playertest::PlayerFixture;
using Strings = std::vector<std::string>;

// The members are joined by commas and carry no outer braces. An empty text gives a record with no
// members, which leaves each value at its default.
std::string UserData(const std::string& members) {
    return R"({"user_data":{)" + members + "}}";
}

class PlayerRecord : public PlayerFixture {};

// Energy read is the stored value plus elapsed time divided by the recharge time, limited to the
// maximum. For the first case 1125 - 1000 = 125 seconds, 125 / 60 = 2 whole points, so 40 becomes
// 42, and 60 - 125 % 60 = 55 seconds remain to the next point.
TEST_F(PlayerRecord, Energy_ComputedFromTheGameClockWhenRead) {
    const struct {
        const char* name;
        int energy, max, recharge;
        std::int64_t lastUpdate, now;
        int expected, timeLeft, since;
    } cases[] = {
        // The clock only moves forward: the cases are in the order of their clock.
        {"below the cap", 40, 100, 60, 1000, 1125, 42, 55, 125},
        {"regenerates up to the cap", 98, 100, 60, 1000, 1600, 100, 0, 600},
        {"at the cap", 100, 100, 60, 1100, 1600, 100, 0, 500},
        {"zero recharge time adds nothing", 40, 100, 0, 1000, 5000, 40, 0, 4000},
        {"over the cap stays however long", 130, 100, 60, 1000, 1000000, 130, 0, 999000},
        {"update ahead of the clock", 40, 100, 60, 2000000, 1000000, 40, 60, 0},
        {"clock past the 32-bit range", 10, 100, 60, 1000, 3000000000LL, 100, 0, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(UserData("\"energy\":" + std::to_string(c.energy) + ",\"max_energy\":" + std::to_string(c.max) +
                       ",\"energy_recharge_time\":" + std::to_string(c.recharge) +
                       ",\"last_energy_update_time\":" + std::to_string(c.lastUpdate)));
        // The clock is set after the record has arrived, so the expected values can only come from
        // a calculation made at the time of reading.
        SetClock(c.now);
        EXPECT_EQ(Player().Energy(), c.expected);
        EXPECT_EQ(Player().EnergyRechargeTimeLeft(), c.timeLeft);
        EXPECT_EQ(Player().SecondsSinceEnergyUpdate(), c.since);
    }
}

TEST_F(PlayerRecord, Stamina_AtTheCapReadsTheStoredValueAndBelowRegenerates) {
    const struct {
        const char* name;
        int stamina, max;
        std::int64_t lastUpdate, now;
        int expected, timeLeft;
    } cases[] = {
        {"at the cap", 10, 10, 1000, 5000, 10, 0},
        {"below the cap", 4, 10, 5000, 5000 + 300 * 2 + 10, 6, 290},
        {"update ahead of the clock", 4, 10, 9000, 5610, 4, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recharge time is left out: the record's default of 300 s applies.
        Reply(UserData("\"stamina\":" + std::to_string(c.stamina) + ",\"max_stamina\":" +
                       std::to_string(c.max) + ",\"last_stam_update_time\":" + std::to_string(c.lastUpdate)));
        SetClock(c.now);
        EXPECT_EQ(Player().Stamina(), c.expected);
        EXPECT_EQ(Player().StaminaRechargeTimeLeft(), c.timeLeft);
    }
}

TEST_F(PlayerRecord, UserData_FirstRecordBroadcastsInOrderWithTheNewStateAndTheOldDeckCount) {
    Strings seen;
    engine::Lifetime listener;
    // The handlers read the manager during the broadcast, which shows how much of the new record
    // is already visible at that moment. Checking after the reply would show only the final state.
    Messenger::AddListener<>("NEW_DECK_ADDED", listener.Watch(), [&] {
        seen.push_back("decks " + std::to_string(Player().NumDecksEnabled()) + " level " +
                       std::to_string(Player().Level()));
    });
    Messenger::AddListener<>("PLAYER_DATA_UPDATED", listener.Watch(), [&] {
        seen.push_back("coins " + std::to_string(Player().SoftCurrency()) + " music " +
                       std::to_string(Player().MusicSetting()));
    });

    Reply(UserData(R"("user_id":7,"level":12,"money":900,"tokens":40,"flags":{"music":0})"));

    EXPECT_EQ(events, (Strings{"NEW_DECK_ADDED", "PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED",
                               "PLAYER_SETTING_UPDATED"}));
    // The deck count is stored after its broadcast; the rest of the record is already copied.
    EXPECT_EQ(seen, (Strings{"decks 0 level 12", "coins 900 music 0"}));
    // The reply gives no deck count, so this 3 is the record's default. It differs from the 0 held
    // before the first record, which is why the deck event was sent.
    EXPECT_EQ(Player().NumDecksEnabled(), 3);
    EXPECT_EQ(Player().UserID(), 7);
    EXPECT_EQ(Player().HardCurrency(), 40);
    // The first record of a run is no level-up.
    EXPECT_TRUE(neighbours.attribution.empty());

    events.clear();
    // A count equal to the held 3 sends no deck event, while the 4 in the next reply does. The
    // other three events follow every record, changed or not.
    Reply(UserData(R"("level":12,"flags":{"decks_enabled":3})"));
    EXPECT_EQ(events, (Strings{"PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED", "PLAYER_SETTING_UPDATED"}));
    events.clear();
    Reply(UserData(R"("level":12,"flags":{"decks_enabled":4})"));
    EXPECT_EQ(events.front(), "NEW_DECK_ADDED");
}

TEST_F(PlayerRecord, LevelUp_SendsOnlyTheNewLevelsAttributionEvents) {
    const struct {
        const char* name;
        int from, to;
        Strings sent;
    } cases[] = {
        {"1 to 2", 1, 2, {"adjust:q7lv02"}},
        {"2 to 3", 2, 3, {"adjust:q7lv03"}},
        {"3 to 4", 3, 4, {"adjust:q7lv04"}},
        {"3 to 5 jumps straight to 5's pair", 3, 5, {"adjust:q7lv05", "publisher:q7pl05"}},
        {"5 to 6", 5, 6, {"publisher:q7pl06"}},
        {"6 to 7", 6, 7, {"publisher:q7pl07"}},
        {"7 to 8", 7, 8, {}},
        {"12 to 13", 12, 13, {}},
        {"same level", 4, 4, {}},
        {"level down", 6, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply(UserData("\"level\":" + std::to_string(c.from)));
        // The baseline reply can be a level-up in its own right, as from the held 4 to 6 before
        // the last case, so what it sent is dropped before the step under test.
        neighbours.attribution.clear();
        events.clear();
        Reply(UserData("\"level\":" + std::to_string(c.to)));
        EXPECT_EQ(neighbours.attribution, c.sent);
        EXPECT_EQ(Player().Level(), c.to);
        // A level-up changes nothing in what is broadcast.
        EXPECT_EQ(events,
                  (Strings{"PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED", "PLAYER_SETTING_UPDATED"}));
    }
}

TEST_F(PlayerRecord, InstallDate_DaysSinceInstallRoundHalvesToEven) {
    using namespace std::chrono;
    const struct {
        const char* name;
        hours sinceInstall;
        Strings sent;
    } cases[] = {
        {"one day", hours(24), {}},
        {"two days", hours(48), {"adjust:q7day2"}},
        {"two and a half round down to two", hours(60), {"adjust:q7day2"}},
        {"three days", hours(72), {"adjust:q7day3"}},
        {"three and a half round up to four", hours(84), {}},
    };
    // With a zero offset local time equals UTC, so the result does not depend on the zone of the
    // machine running the tests.
    engine().SetUtcOffset(0s);
    engine().SetNowUtc(sys_days{2026y / 5 / 20} + 12h);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The text sent below has no fractions of a second, so the time is cut to seconds first.
        // Otherwise the comparison with the parsed date could fail.
        const auto install = floor<seconds>(engine().NowLocal() - c.sinceInstall);
        const auto day = floor<days>(install);
        const year_month_day ymd{day};
        const hh_mm_ss time{install - day};
        // For 60 hours the install time is 2026-05-18 00:00:00, exactly 2.5 days before noon on
        // the 20th.
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()),
                      unsigned(ymd.month()), unsigned(ymd.day()), int(time.hours().count()),
                      int(time.minutes().count()), int(time.seconds().count()));
        neighbours.attribution.clear();
        Reply(UserData(std::string("\"install_date\":\"") + text + "\""));
        EXPECT_EQ(Player().InstallDate(), install);
        EXPECT_EQ(neighbours.attribution, c.sent);
    }
}

// A level's base is its own xp and its maximum is the xp of the next level. Level 2 therefore
// gives 50 and 120.
TEST_F(PlayerRecord, XPTable_BuiltOnceFromTheFirstPlayerLevels) {
    Reply(R"({"player_levels":{"1":{"xp":0},"2":{"xp":50},"3":{"xp":120},"4":{}}})");
    // These values would make every base 7 and add a level 5. None of them shows up below, because
    // the table already exists.
    Reply(R"({"player_levels":{"1":{"xp":7},"2":{"xp":7},"3":{"xp":7},"4":{"xp":7},"5":{"xp":7}}})");
    const struct {
        int level, base, max;
    } cases[] = {{1, 0, 50}, {2, 50, 120}, {3, 120, 0}, {4, 0, 0}, {5, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Player().LevelBaseXP(c.level), c.base);
        EXPECT_EQ(Player().LevelMaxXP(c.level), c.max);
    }
}

TEST_F(PlayerRecord, Configuration_DefaultsWithoutOneAndItsValuesOnceHeld) {
    PlayerManager& player = Player();
    EXPECT_EQ(player.EnergyRefillCost(), 999);
    EXPECT_EQ(player.StaminaRefillCost(), 999);
    EXPECT_FALSE(player.CombatAutoShift());
    EXPECT_FALSE(player.CombatTrample());
    EXPECT_FLOAT_EQ(player.CombatHealthMod(), 1.0f);
    EXPECT_FALSE(player.UsingBattlefieldCombos());

    // One reply carries both the configuration and the record, and the getters are then read
    // against the two together.
    Reply(R"({"config_data":{"energy_recharge_cost":30,"stamina_recharge_cost":25,"combat_autoshift":1,)"
          R"("combat_health_mod":1.25,"reward_popup_speed_level":10,"reward_popup_speed_multiplier":1.5,)"
          R"("bonus_weekly_calendar_enabled":1},"user_data":{"level":9,"battlefield_combos":1}})");
    EXPECT_EQ(player.EnergyRefillCost(), 30);
    EXPECT_EQ(player.StaminaRefillCost(), 25);
    EXPECT_TRUE(player.CombatAutoShift());
    EXPECT_FLOAT_EQ(player.CombatHealthMod(), 1.25f);
    EXPECT_TRUE(player.UsingBattlefieldCombos());
    // The multiplier starts at the configured level: 9 is below 10 and gives 1.0, while 10 itself
    // gives 1.5.
    EXPECT_FLOAT_EQ(player.RewardPopupSpeed(), 1.0f);
    Reply(UserData(R"("level":10)"));
    EXPECT_FLOAT_EQ(player.RewardPopupSpeed(), 1.5f);

    // The weekly calendar needs the login bonus of cycle 1001.
    EXPECT_FALSE(player.BonusWeeklyCalendarActiveAndEnabled());
    neighbours.weeklyCycle = 1000;
    EXPECT_FALSE(player.BonusWeeklyCalendarActiveAndEnabled());
    neighbours.weeklyCycle = 1001;
    EXPECT_TRUE(player.BonusWeeklyCalendarActiveAndEnabled());
}

TEST_F(PlayerRecord, OfferwallRewards_AccumulateInThePreference) {
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("offerwall_rewards"));
    Reply(R"({"offerwall_rewards":{"hc":5}})");
    Reply(R"({"offerwall_rewards":{"hc":7}})");
    // The two replies add up, 5 + 7 = 12, so a later one does not overwrite an earlier one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("offerwall_rewards", -1), 12);
    // A sum beyond an int is logged and the held rewards stay.
    engine::LogCapture log;
    // 12 + 2147483647 = 2147483659 exceeds the largest int by 12, so the addition is refused as a
    // whole and the stored 12 is not limited to the maximum.
    Reply(R"({"offerwall_rewards":{"hc":2147483647}})");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("offerwall_rewards", -1), 12);
    EXPECT_EQ(log.CountContaining("offerwall rewards beyond an int"), 1u);
}

TEST_F(PlayerRecord, HeldRecords_ReplacedWholeByTheirKeys) {
    EXPECT_FALSE(Player().GetAdSpeedUpByIndex(0));
    int vipCalls = 0;
    engine::Lifetime listener;
    Player().AddOnUserVIPDataUpdate(listener.Watch(), [&](const ServiceVIPUserData& vip) {
        ++vipCalls;
        EXPECT_EQ(vip.Rank, 3);
    });

    // Two entries share slot 1 on purpose. The lookup goes by slot index, not by position in the
    // list, and returns the first match.
    Reply(R"({"research_ad_speed_ups":[{"slot_index":1,"views":2,"max_views":3},{"slot_index":1,"views":9}],)"
          R"("user_vip_data":{"vip_active":1,"vip_end_time":5000000000,"vip_rank":3},)"
          R"("user_tasks":[{"task_type":1,"task_index":7},{"task_type":3,"task_index":8}],)"
          R"("ad_boost_rewards":[[{"name":"a"}],[{"name":"b"},{"name":"c"}]],)"
          R"("vip_boost_ranks":[{"points_required":0},{"points_required":500}],)"
          R"("show_guide":{"title":"Try again"},"ftue_completion_time":4102444800})");

    ASSERT_TRUE(Player().GetAdSpeedUpByIndex(1));
    // 2 is from the first entry for the slot; the second would have given 9.
    EXPECT_EQ(Player().GetAdSpeedUpByIndex(1)->Views, 2);
    EXPECT_FALSE(Player().GetAdSpeedUpByIndex(0));
    EXPECT_EQ(vipCalls, 1);
    ASSERT_TRUE(Player().VIPUserData());
    // The end time is beyond the 32-bit range and must keep its full width from the reply to the
    // record.
    EXPECT_EQ(Player().VIPUserData()->EndTime, 5000000000LL);
    ASSERT_EQ(Player().TaskData().size(), 2u);
    EXPECT_EQ(Player().TaskData()[1]->Type, ServiceUserTaskData::TYPE_MASTERY);
    ASSERT_EQ(Player().AdBoostRewardTiers().size(), 2u);
    EXPECT_EQ(Player().AdBoostRewardTiers()[1].size(), 2u);
    EXPECT_EQ(Player().VIPRankTiers().size(), 2u);
    ASSERT_TRUE(Player().PostBattleGuide);
    EXPECT_EQ(Player().PostBattleGuide->Title, "Try again");
    EXPECT_EQ(Player().FTUECompletionTime(), 4102444800LL);

    // A handler whose owner is gone is not called.
    listener.End();
    // The rank is 3 again, so the check inside the handler would pass. Only the unchanged call
    // count shows that it did not run.
    Reply(R"({"user_vip_data":{"vip_rank":3}})");
    EXPECT_EQ(vipCalls, 1);
}

// The typed reply read after the managers holds the player's record and tasks the manager read from
// the same reply; a reply the manager never read is read anew, to the same values.
TEST_F(PlayerRecord, TypedReply_SharesTheUserDataAndTasksTheManagerRead) {
    const std::string text =
        R"({"user_data":{"user_id":42,"name":"Ann","level":7,"tokens":15,)"
        R"("caps":{"max_cards":80},"flags":{"music":0}},)"
        R"("user_tasks":[{"task_type":1,"task_index":7},{"task_type":2,"slot_index":3}]})";
    auto reply = VyxCore::Data::JSONObject::FromText(text, false);
    // Dispatching must come before the typed reply is built from the same tree, since the
    // manager's reading is what the typed reply then picks up.
    VyxCore::AbstractManagers::DispatchAPIResponse(*reply);
    const InitResponse typed(reply);
    // This compares pointers, not contents: both sides must hold the very same record.
    EXPECT_EQ(typed.UserData, Player().UserData()) << "one record, read once";
    EXPECT_EQ(typed.UserTaskData, Player().TaskData());

    // The same text parsed again is a different tree that no manager has read, so its records are
    // new objects with equal values.
    auto again = VyxCore::Data::JSONObject::FromText(text, false);
    const InitResponse unread(again);
    ASSERT_NE(unread.UserData, nullptr);
    EXPECT_NE(unread.UserData, Player().UserData());
    for (const InitResponse* read : {&typed, &unread}) {
        EXPECT_EQ(read->UserData->UserID, 42);
        EXPECT_EQ(read->UserData->Name, "Ann");
        EXPECT_EQ(read->UserData->Level, 7);
        EXPECT_EQ(read->UserData->HardCurrency, 15);
        EXPECT_EQ(read->UserData->MaxCards, 80);
        // The reply's caps name only max_cards, so 150 is the default for a member left out of a
        // nested object that is present.
        EXPECT_EQ(read->UserData->MaxSalvage, 150);
        EXPECT_FALSE(read->UserData->Flags.MusicOn);
        ASSERT_EQ(read->UserTaskData.size(), 2u);
        EXPECT_EQ(read->UserTaskData[0]->Index, 7);
        EXPECT_EQ(read->UserTaskData[1]->Type, ServiceUserTaskData::TYPE_TRAINING);
        EXPECT_EQ(read->UserTaskData[1]->Slot, 3);
    }
    ASSERT_NE(unread.UserTaskData[0], Player().TaskData()[0]);

    // The manager's next reply replaces its records; the typed reply keeps those it was given.
    Reply(R"({"user_data":{"user_id":42,"level":8}})");
    EXPECT_EQ(Player().Level(), 8);
    EXPECT_EQ(typed.UserData->Level, 7);
    // A reply without the player's record still gives the typed reply one, of defaults.
    const InitResponse none(VyxCore::Data::JSONObject::FromText(R"({"user_tasks":[]})", false));
    ASSERT_NE(none.UserData, nullptr);
    EXPECT_EQ(none.UserData->Level, 1);
    EXPECT_TRUE(none.UserTaskData.empty());
}

// Adding a marker under a name already in use replaces its value, so the lookup gives 2. Starting
// the manager again empties the markers.
TEST_F(PlayerRecord, SessionData_PerRunMarkersStartEmpty) {
    EXPECT_FALSE(Player().SessionEventExists("COMBAT_WON"));
    EXPECT_FALSE(Player().SessionEventGet("COMBAT_WON"));
    Player().SessionEventAdd("COMBAT_WON", 1);
    Player().SessionEventAdd("COMBAT_WON", 2);
    ASSERT_TRUE(Player().SessionEventGet("COMBAT_WON"));
    EXPECT_EQ(std::any_cast<int>(*Player().SessionEventGet("COMBAT_WON")), 2);
    Player().Startup();
    EXPECT_FALSE(Player().SessionEventExists("COMBAT_WON"));
}

TEST_F(PlayerRecord, Requests_SendTheirMessagesAndCallBackAfterTheManagersRead) {
    int levelAtCallback = 0;
    // The level is read inside the callback. Seeing the fixture server's 12 there proves that the
    // manager had taken in the reply before the callback ran.
    Player().Refresh([&](const VyxCore::Data::JSONObjectPtr& tree) {
        levelAtCallback = Player().Level();
        EXPECT_TRUE(tree->HasField("user_data"));
    });
    ASSERT_TRUE(RunUntilAnswered("getUserData", 1));
    EXPECT_EQ(levelAtCallback, 12);

    int answered = 0;
    // The generic parameter lets this one counter serve callbacks whose response types differ.
    const auto count = [&answered](auto&) { ++answered; };
    const struct {
        const char* message;
        std::function<void()> send;
        Strings fields;
        const char* sent;
    } cases[] = {
        {"getUserProfile",
         [&] { Player().GetPlayerProfile(4242, count); },
         {"target_user_id"},
         "target_user_id=4242"},
        {"selectStarterPack", [&] { Player().SetTutorialStarterPack(3, count); }, {"pack_id"}, "pack_id=3"},
        {"skipTutorial", [&] { Player().SkipTutorial(count); }, {}, ""},
        {"getBoostLevel", [&] { Player().GetBoostLevel(count); }, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The count of callbacks runs on across the cases, so each case checks for exactly one
        // more than before.
        const int before = answered;
        c.send();
        ASSERT_TRUE(RunUntilAnswered(c.message, 1));
        EXPECT_EQ(Sent(c.message, c.fields), Strings{c.sent});
        EXPECT_EQ(answered, before + 1);
    }

    // The rewarded-ad boost is signed with the ad signature over the game clock.
    SetClock(1767225700);
    // -1 means the callback has not run, and 0 that it ran on a response without rewards, so
    // either failure can be told from the other.
    int rewardGems = -1;
    Player().RecordAdBoost(
        [&](RecordAdBoostResponse& r) { rewardGems = r.Rewards ? r.Rewards->HardCurrency : 0; });
    ASSERT_TRUE(RunUntilAnswered("recordAdBoost", 1));
    const auto request = server_->RequestsFor("recordAdBoost").at(0);
    EXPECT_EQ(request.FormValue("client_time"), "1767225700");
    // The signed text joins the user id, the client time and the ad salt, in that order and with
    // no separators. The time must be the one sent in client_time, and the id is the one SetUp
    // stored as credentials.
    EXPECT_EQ(request.FormValue("adsig"),
              ServerMessageHandler::GenerateHash("100001" + std::string("1767225700") + AppInfo::AdSalt()));
    EXPECT_EQ(rewardGems, 5);
}

TEST_F(PlayerRecord, StarterHero_HandedToTheDecksAsTheStartingCommander) {
    Reply(UserData(R"("level":1)"));
    // A record without a starter hero must leave the preference absent, not write a zero.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("starting_commander"));
    Reply(UserData(R"("level":1,"starter_hero_id":1005)"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starting_commander", 0), 1005);
}

}  // namespace
