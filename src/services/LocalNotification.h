#pragma once
// The device's local notifications, keyed by text. The platform id of each key's pending
// notification is kept in the preferences ("notification." + key) so a later run can cancel it,
// and the game-clock second at which each key last fires in "LastNotificationTime:notification."
// + key, as a 64-bit whole number in text so the second is exact. Nothing is scheduled until the
// user's opt-in is known.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ILocalNotification {
  public:
    virtual ~ILocalNotification() = default;
    virtual void InitializeNotificationSystem() = 0;
    virtual void ClearNotifications() = 0;
    // The keys here carry the "notification." prefix.
    virtual void CancelNotification(const std::string& key) = 0;
    virtual void ScheduleNotification(const std::string& key, std::int64_t delaySeconds, const std::string& title,
                                      const std::string& message, const std::string& smallIcon,
                                      const std::string& largeIcon) = 0;
};

class LocalNotification {
  public:
    static constexpr const char* kKeyPrefix = "notification.";
    static constexpr const char* kLastTimePrefix = "LastNotificationTime:notification.";
    static constexpr const char* kSmallIcon = "notif_icon_48";
    static constexpr const char* kLargeIcon = "notif_icon_96";

    // Over the device's local notification service, on one channel.
    class AndroidWrapper : public ILocalNotification {
      public:
        static constexpr const char* kChannelId = "default";
        static constexpr const char* kChannelName = "Vexmoor";
        static constexpr const char* kChannelDescription = "Notifications";

        void InitializeNotificationSystem() override;
        void ClearNotifications() override;
        void CancelNotification(const std::string& key) override;
        void ScheduleNotification(const std::string& key, std::int64_t delaySeconds, const std::string& title,
                                  const std::string& message, const std::string& smallIcon,
                                  const std::string& largeIcon) override;
    };

    static std::optional<bool> UserAllowsNotifications;

    static bool ShouldScheduleNotification(std::int64_t delaySeconds);
    static void ScheduleNotification(const std::string& key, std::int64_t delaySeconds, const std::string& title,
                                     const std::string& message, const std::string& smallIcon,
                                     const std::string& largeIcon);
    static void ScheduleNotificationWithCooldown(const std::string& key, std::int64_t delaySeconds,
                                                 const std::string& title, const std::string& message,
                                                 std::int64_t cooldownSeconds);
    static void InitializeNotificationSystem();
    static void ClearNotifications();
    static void CancelNotification(const std::string& key);
    // The stored fire second of the key; 0 when absent or unreadable.
    static std::int64_t LastNotificationTime(const std::string& key);

    // The implementation in use (the Android wrapper unless replaced); null restores it.
    static ILocalNotification& Implementation();
    static void SetImplementation(std::unique_ptr<ILocalNotification> implementation);
};
