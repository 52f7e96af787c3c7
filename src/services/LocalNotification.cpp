/*
 * Schedules and cancels device notifications by text key. The static functions check the user's
 * opt-in, add the key prefix and record the expected fire time, then call a replaceable
 * implementation. The Android one maps each key to a numeric id in the preferences and talks to
 * the platform service. UserAllowsNotifications must be set before anything is scheduled, and the
 * channel is registered by InitializeNotificationSystem.
 */
#include "services/LocalNotification.h"

#include <charconv>
#include <chrono>

#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "net/TimeManager.h"
#include "platform/LocalNotificationService.h"

// Empty means that the choice is not yet known, which is different from a stored false: only the
// empty state raises the assertion in ShouldScheduleNotification.
std::optional<bool> LocalNotification::UserAllowsNotifications;

namespace {

std::unique_ptr<ILocalNotification>& ImplementationSlot() {
    static std::unique_ptr<ILocalNotification> implementation;
    return implementation;
}

std::int64_t GameSeconds() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

// Creates the Android wrapper on first use or after a null was set. Do not keep the reference
// across SetImplementation, which destroys the object it refers to.
ILocalNotification& LocalNotification::Implementation() {
    auto& slot = ImplementationSlot();
    if (!slot) slot = std::make_unique<AndroidWrapper>();
    return *slot;
}

void LocalNotification::SetImplementation(std::unique_ptr<ILocalNotification> implementation) {
    ImplementationSlot() = std::move(implementation);
}

// A negative delay is refused before the opt-in is looked at, so it raises no assertion; a delay
// of 0 passes.
bool LocalNotification::ShouldScheduleNotification(std::int64_t delaySeconds) {
    if (delaySeconds < 0) return false;
    if (!UserAllowsNotifications) {
        VyxDebug::Assert(false, "LocalNotification.UserAllowsNotifications has not been set. Assuming false.");
        return false;
    }
    return *UserAllowsNotifications;
}

void LocalNotification::ScheduleNotification(const std::string& key, std::int64_t delaySeconds,
                                             const std::string& title, const std::string& message,
                                             const std::string& smallIcon, const std::string& largeIcon) {
    if (!ShouldScheduleNotification(delaySeconds)) return;
    // The old notification must be cancelled first: scheduling overwrites the id stored for this
    // key, and the old one could then no longer be reached by key.
    CancelNotification(key);
    Implementation().ScheduleNotification(kKeyPrefix + key, delaySeconds, title, message, smallIcon, largeIcon);
    engine::PlayerPrefs::SetString(kLastTimePrefix + key, std::to_string(delaySeconds + GameSeconds()));
}

std::int64_t LocalNotification::LastNotificationTime(const std::string& key) {
    const std::string name = kLastTimePrefix + key;
    if (!engine::PlayerPrefs::HasKey(name)) return 0;
    const std::string text = engine::PlayerPrefs::GetString(name);
    std::int64_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be a number. "12x" parses as 12 but stops before the end, so it reads
    // as 0, as does a value too large for 64 bits.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        SLog::Manager::Warn("{0} is not a whole number of seconds; read as 0", name);
        return 0;
    }
    return seconds;
}

void LocalNotification::ScheduleNotificationWithCooldown(const std::string& key, std::int64_t delaySeconds,
                                                         const std::string& title, const std::string& message,
                                                         std::int64_t cooldownSeconds) {
    const std::int64_t last = LastNotificationTime(key);
    // The new fire time must be later than the last one plus the cooldown. With a last time of
    // 1000, a cooldown of 600 and the clock at 1500, a delay of 100 gives 1600 and is skipped,
    // while 101 is scheduled.
    if (last <= 0 || last + cooldownSeconds < GameSeconds() + delaySeconds)
        ScheduleNotification(key, delaySeconds, title, message, kSmallIcon, kLargeIcon);
}

void LocalNotification::InitializeNotificationSystem() {
    Implementation().InitializeNotificationSystem();
}

void LocalNotification::ClearNotifications() {
    Implementation().ClearNotifications();
}

void LocalNotification::CancelNotification(const std::string& key) {
    Implementation().CancelNotification(kKeyPrefix + key);
}

void LocalNotification::AndroidWrapper::InitializeNotificationSystem() {
    platform::LocalNotificationService::Current().RegisterChannel(
        {kChannelId, kChannelName, kChannelDescription, platform::NotificationChannel::Importance::Default});
}

void LocalNotification::AndroidWrapper::ClearNotifications() {
    platform::LocalNotificationService::Current().CancelAll();
}

void LocalNotification::AndroidWrapper::CancelNotification(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key)) return;
    // Ids run from 1: anything else was not written as an id.
    const int id = engine::PlayerPrefs::GetInt(key, 0);
    // The entry is removed before the id is checked, so an unusable value is reported once and not
    // again.
    engine::PlayerPrefs::DeleteKey(key);
    if (id <= 0) {
        SLog::Manager::Warn("{0} holds no notification id; nothing cancelled", key);
        return;
    }
    platform::LocalNotificationService::Current().Cancel(id);
}

void LocalNotification::AndroidWrapper::ScheduleNotification(const std::string& key, std::int64_t delaySeconds,
                                                             const std::string& title, const std::string& message,
                                                             const std::string& smallIcon, const std::string&) {
    platform::DeviceNotification notification;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = smallIcon;
    // The fire time follows the device's local clock, whereas the time recorded for the cooldown
    // follows the game clock.
    notification.fireTime = engine::Engine::Current().NowLocal() + std::chrono::seconds(delaySeconds);
    notification.id = engine::Engine::Current().random().Range(1, 2147483647);
    notification.channelId = kChannelId;
    // The id is stored under the prefixed key so that CancelNotification can find it in a later
    // run. It is drawn from 1 upwards because that method rejects 0 and below.
    engine::PlayerPrefs::SetInt(key, notification.id);
    platform::LocalNotificationService::Current().Send(notification);
}
