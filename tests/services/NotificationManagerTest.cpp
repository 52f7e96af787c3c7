/*
 * Checks device notifications at two levels. The facade needs the player's permission, keeps a
 * device id per key in the preferences and uses it to replace or cancel the pending notification.
 * Above it, the manager turns a snapshot of the player's state into one pass of scheduled keys,
 * shifting night-time delays and letting some reasons silence others. The tests read results back
 * through the stored ids and the local centre's pending list, so both must agree.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "platform/LocalNotificationService.h"
#include "services/LocalNotification.h"
#include "services/NotificationManager.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono;

// Permission and the current service are static state. The constructor and the destructor both
// reset them, so a test starts with the permission unset whatever ran before it.
class NotificationTest : public testsupport::EngineTest {
  protected:
    NotificationTest() {
        platform::LocalNotificationService::SetCurrent(std::make_unique<platform::LocalNotificationCenter>());
        LocalNotification::SetImplementation(nullptr);
        LocalNotification::UserAllowsNotifications.reset();
        manager = &engine::GameObject::Create("Managers").AddComponent<NotificationManager>();
    }
    ~NotificationTest() override {
        LocalNotification::UserAllowsNotifications.reset();
        platform::LocalNotificationService::SetCurrent(nullptr);
    }
    platform::LocalNotificationCenter& center() {
        // The cast holds because the constructor installed exactly this type as the current
        // service.
        return static_cast<platform::LocalNotificationCenter&>(platform::LocalNotificationService::Current());
    }
    // Delay of the pending notification stored under the key; -1 when none is pending.
    std::int64_t PendingDelay(const std::string& key) {
        const std::string pref = std::string(LocalNotification::kKeyPrefix) + key;
        if (!engine::PlayerPrefs::HasKey(pref)) return -1;
        // A stored id alone proves nothing, since clearing keeps the ids. The centre must still
        // hold a notification under that id, otherwise the result is -1 as well.
        const platform::DeviceNotification* n = center().Find(engine::PlayerPrefs::GetInt(pref));
        if (!n) return -1;
        return duration_cast<seconds>(n->fireTime - engine().NowLocal()).count();
    }
    // Local wall time of today's day at that hour and minute.
    void SetLocalTime(int hour, int minute) {
        const auto day = floor<days>(engine().NowLocal());
        // Whole days are cut from the current local time first, so the date stays and just the
        // time of day changes.
        engine().SetNowLocal(day + hours(hour) + minutes(minute));
    }
    // Baseline input in which energy and stamina are full, so there is no recharge to announce.
    // Tests change the few fields they are about; the end times they set are absolute and built
    // from now.
    NotificationInputs Started() {
        NotificationInputs in;
        in.now = 1'000'000;
        in.playerStarted = true;
        in.guildWarMatchNotif = in.researchNotif = in.energyNotif = true;
        in.energy = in.maxEnergy = 10;
        in.stamina = in.maxStamina = 5;
        return in;
    }
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationTest, Facade_RefusesBeforeOptInAndNegativeDelaysAndReplacesAKeysPendingOne) {
    LocalNotification::InitializeNotificationSystem();
    ASSERT_EQ(center().Channels().size(), 1u);
    EXPECT_EQ(center().Channels()[0].id, "default");
    EXPECT_EQ(center().Channels()[0].name, "Vexmoor");
    EXPECT_EQ(center().Channels()[0].description, "Notifications");

    // Permission that was never set counts as refused, and the log says so; the delay of 10 would
    // otherwise be acceptable.
    EXPECT_FALSE(LocalNotification::ShouldScheduleNotification(10));
    EXPECT_TRUE(log.Contains("LocalNotification.UserAllowsNotifications has not been set. Assuming false."));
    LocalNotification::ScheduleNotification("Energy", 10, "t", "m", "notif_icon_48", "notif_icon_96");
    EXPECT_TRUE(center().Pending().empty());

    LocalNotification::UserAllowsNotifications = true;
    // Zero is the lowest delay accepted; -1 is refused below.
    EXPECT_TRUE(LocalNotification::ShouldScheduleNotification(0));
    LocalNotification::ScheduleNotification("Energy", -1, "t", "m", "notif_icon_48", "notif_icon_96");
    EXPECT_TRUE(center().Pending().empty());
    // A refused delay writes neither preference, so no stale id or time is left behind for the
    // key.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("notification.Energy"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LastNotificationTime:notification.Energy"));

    LocalNotification::ScheduleNotification("Energy", 60, "First", "m", "notif_icon_48", "notif_icon_96");
    const int firstId = engine::PlayerPrefs::GetInt("notification.Energy");
    LocalNotification::ScheduleNotification("Energy", 120, "Second", "m", "notif_icon_48", "notif_icon_96");
    const int secondId = engine::PlayerPrefs::GetInt("notification.Energy");
    // Scheduling under a key that already has a pending notification cancels the old one: the new
    // id differs, and a single entry titled "Second" remains.
    ASSERT_EQ(center().Pending().size(), 1u);
    EXPECT_EQ(center().Pending()[0].title, "Second");
    EXPECT_EQ(center().Pending()[0].id, secondId);
    EXPECT_NE(firstId, secondId);
    EXPECT_GE(secondId, 1);
    EXPECT_EQ(center().Pending()[0].smallIcon, "notif_icon_48");
    EXPECT_EQ(PendingDelay("Energy"), 120);
    // The fire second is kept whole, as text.
    EXPECT_EQ(engine::PlayerPrefs::GetString("LastNotificationTime:notification.Energy"), "120");

    // Clearing cancels on the device but keeps the ids; cancelling later is harmless.
    LocalNotification::ClearNotifications();
    EXPECT_TRUE(center().Pending().empty());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("notification.Energy"));
    // The device has already dropped this notification, so cancelling merely removes the stored
    // id.
    LocalNotification::CancelNotification("Energy");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("notification.Energy"));

    // A stored id that is not a number: a log line, nothing cancelled, the key scheduled afresh.
    engine::PlayerPrefs::SetString("notification.Stamina", "soon");
    engine::PlayerPrefs::SetString("LastNotificationTime:notification.Stamina", "later");
    LocalNotification::ScheduleNotification("Stamina", 30, "t", "m", "notif_icon_48", "notif_icon_96");
    EXPECT_TRUE(log.Contains("notification.Stamina holds no notification id"));
    EXPECT_EQ(PendingDelay("Stamina"), 30);
    engine::PlayerPrefs::SetString("LastNotificationTime:notification.Stamina", "later");
    // Text that is not a number reads as 0 rather than failing.
    EXPECT_EQ(LocalNotification::LastNotificationTime("Stamina"), 0);
}

TEST_F(NotificationTest, NightShift_MovesOnlyTimesFromOneToSixToSixOClock) {
    struct Case {
        int hour, minute;
        std::int64_t delay, expected;
    };
    // The window starts at 01:00 inclusive. From 23:00, three hours lead to 02:00 on the next day;
    // four more reach 06:00, so 3 hours become 7. From 02:00, delays of 0 and -5 come back
    // unchanged although the time lies inside the window: there is nothing to postpone.
    const Case cases[] = {
        {2, 0, 5400, 4 * 3600},      // 03:30 -> 06:00
        {0, 30, 30 * 60, 5 * 3600 + 1800},  // 01:00 -> 06:00
        {6, 0, 2700, 2700},          // 06:45 stays
        {0, 0, 1800, 1800},          // 00:30 stays
        {23, 0, 3 * 3600, 7 * 3600}, // 02:00 of the next day -> 06:00 of that day
        {2, 0, 0, 0},
        {2, 0, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << " + " << c.delay);
        SetLocalTime(c.hour, c.minute);
        EXPECT_EQ(NotificationManager::AdjustNotificationTime(c.delay), c.expected);
    }
}

TEST_F(NotificationTest, Research_SelectsSlotsHalfAnHourApartWithTheFiveMinuteRule) {
    struct Case {
        std::vector<std::int64_t> times;
        std::vector<std::pair<int, std::int64_t>> scheduled;  // slot, delay
    };
    // The rows fit one rule: a time of zero or less becomes 300, the slots are taken in order of
    // time, and one closer than 1800 s to the last chosen is dropped. For {0, 100}, slot 1 at 100
    // comes first and slot 0 at 300 is too close. For {3000, 600, -20}, slot 2 gets 300, 600 is
    // too close and 3000 stays.
    const Case cases[] = {
        {{600, 1200}, {{0, 600}}},
        {{600, 3000}, {{0, 600}, {1, 3000}}},
        {{0, 100}, {{1, 100}}},
        {{0, 0}, {{0, 300}}},
        {{3000, 600, -20}, {{2, 300}, {0, 3000}}},
    };
    manager->Startup();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times.size() << " slots, first " << c.times[0]);
        NotificationInputs in = Started();
        // The slot number is the position in the input, so the expected pairs name the original
        // slot even where the order by time differs.
        for (std::size_t slot = 0; slot < c.times.size(); ++slot)
            in.research.push_back({static_cast<int>(slot), c.times[slot], "Ember", "Frost"});
        const auto keys = manager->ScheduleNotifications(in);
        // The returned list names "Research" once however many slots were scheduled; the slots
        // themselves have their own keys, such as "Research0".
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "Research"), 1);
        int pendingResearch = 0;
        for (const auto& n : center().Pending())
            if (n.title == "Research Complete!") ++pendingResearch;
        // The rows share one manager, so an exact count also proves that a pass removes the slots
        // left pending by the previous one.
        EXPECT_EQ(pendingResearch, static_cast<int>(c.scheduled.size()));
        for (const auto& [slot, delay] : c.scheduled) EXPECT_EQ(PendingDelay("Research" + std::to_string(slot)), delay) << slot;
    }
    // The last row left slot 0 pending, so its text can be checked here.
    const platform::DeviceNotification* n = center().Find(engine::PlayerPrefs::GetInt("notification.Research0"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text, "Your Ember + Frost research is complete! Come back now to see what you've discovered!");
}

TEST_F(NotificationTest, Pass_EarlierReasonsSuppressEnergyButNotStamina) {
    manager->Startup();
    struct Case {
        const char* name;
        void (*set)(NotificationInputs&);
        bool energy;
    };
    // Each row adds one reason to the same low-energy state. In "war after the event" the war
    // would start at 500 but the event ends at 400, so no war notification is made and energy is
    // announced after all.
    const Case cases[] = {
        {"nothing else", [](NotificationInputs&) {}, true},
        {"guild war", [](NotificationInputs& in) { in.guildWar = {{in.now + 500, 600, in.now + 5000}}; }, false},
        {"war after the event", [](NotificationInputs& in) { in.guildWar = {{in.now + 500, 600, in.now + 400}}; }, true},
        {"hero", [](NotificationInputs& in) { in.heroTrainingEnd = in.now + 900; }, false},
        {"siege", [](NotificationInputs& in) { in.siege = {{true, in.now + 700, in.now + 900, false, false}}; }, false},
        {"research", [](NotificationInputs& in) { in.research.push_back({0, 800, "A", "B"}); }, false},
        {"mastery", [](NotificationInputs& in) { in.mastery = {{0, "Ember", 2}}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationInputs in = Started();
        // Energy lacks 7 points: the first arrives in 120 s and the other 6 take 600 s each,
        // giving 120 + 3600 = 3720. Stamina lacks 3: 60 + 2 x 300 = 660.
        in.energy = 3;
        in.energyTimeLeft = 120;
        in.energyRechargeTime = 600;
        in.stamina = 2;
        in.staminaTimeLeft = 60;
        in.staminaRechargeTime = 300;
        in.playerName = "Rook";
        c.set(in);
        const auto keys = manager->ScheduleNotifications(in);
        EXPECT_EQ(PendingDelay("Energy") == 3720, c.energy);
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "Energy") == 1, c.energy);
        EXPECT_EQ(PendingDelay("Stamina"), 60 + 300 * 2);
        // 604800 s is seven days. The expected value goes through the night shift too, because the
        // result depends on the local time of day.
        EXPECT_EQ(PendingDelay("ComeBack"), NotificationManager::AdjustNotificationTime(604800));
        // This ties the war notification to its own row: it must be absent in the others,
        // including the war that comes too late.
        EXPECT_EQ(PendingDelay("GuildWar") >= 0, std::string(c.name) == "guild war");
    }
    // The mastery row ran last, so its notification is still pending. The input holds level 2 and
    // the text announces the level reached, 3.
    EXPECT_EQ(PendingDelay("Mastery"), 300);
    const platform::DeviceNotification* mastery = center().Find(engine::PlayerPrefs::GetInt("notification.Mastery"));
    ASSERT_NE(mastery, nullptr);
    EXPECT_EQ(mastery->text, "Your Ember Mastery is complete! Come back now to see it at Mastery Level 3!");
    const platform::DeviceNotification* stamina = center().Find(engine::PlayerPrefs::GetInt("notification.Stamina"));
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(stamina->text, "Your stamina has recharged, Rook. Battle now to prove yourself in Arena!");
}

TEST_F(NotificationTest, Pass_ListsItsKeysAndSchedulesNothingBeforeThePlayerStarts) {
    manager->Startup();
    NotificationInputs in = Started();
    // Turning this setting off silences the guild war and the siege alike, and since neither is
    // scheduled they do not suppress energy in the key list below.
    in.guildWarMatchNotif = false;
    in.guildWar = {{in.now + 500, 600, in.now + 5000}};
    in.siege = {{true, in.now + 700, in.now + 900, true, true}};
    in.dailyGiftReset = in.now + 1000;
    in.triggerTestNotification = true;
    in.energy = 9;
    in.energyTimeLeft = 30;
    const auto keys = manager->ScheduleNotifications(in);
    // The list is compared in order. The test notification is pending under "short_test_notif" but
    // is not listed.
    EXPECT_EQ(keys, (std::vector<std::string>{"Energy", "ComeBack", "DailyGift"}));
    EXPECT_EQ(PendingDelay("short_test_notif"), 5);
    EXPECT_EQ(PendingDelay("DailyGift"), 1000);
    EXPECT_EQ(PendingDelay("GuildSiegeStart"), -1) << "the guild-war setting is off";

    in.playerStarted = false;
    // A player who has not started gets no keys, and the notifications of the previous pass are
    // cancelled too.
    EXPECT_TRUE(manager->ScheduleNotifications(in).empty());
    EXPECT_TRUE(center().Pending().empty());

    // Resuming cancels everything the pause scheduled.
    manager->ScheduleNotifications(Started());
    EXPECT_FALSE(center().Pending().empty());
    manager->OnApplicationPause(false);
    EXPECT_TRUE(center().Pending().empty());
}

}  // namespace
