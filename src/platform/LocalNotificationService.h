#pragma once
// The device's local notification service: channels, and notifications that fire at a local
// time, each under an id the application chooses. The process has one current service; on this
// machine it is a LocalNotificationCenter, which keeps the pending notifications in a table.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    enum class Importance { Low, Default, High } importance = Importance::Default;
};

struct DeviceNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    // The device's local time at which it fires.
    std::chrono::system_clock::time_point fireTime;
};

class LocalNotificationService {
  public:
    virtual ~LocalNotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // A notification under an id already pending replaces it.
    virtual void Send(const DeviceNotification& notification) = 0;
    // An id that is not pending is ignored.
    virtual void Cancel(int id) = 0;
    // Every notification of the application.
    virtual void CancelAll() = 0;

    static LocalNotificationService& Current();
    // Replaces the current service; null restores a fresh LocalNotificationCenter.
    static void SetCurrent(std::unique_ptr<LocalNotificationService> service);
};

class LocalNotificationCenter : public LocalNotificationService {
  public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Pending notifications in the order sent; one sent to an unregistered channel is dropped, as
    // the device drops it.
    const std::vector<DeviceNotification>& Pending() const { return pending_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    const DeviceNotification* Find(int id) const;

  private:
    std::vector<DeviceNotification> pending_;
    std::vector<NotificationChannel> channels_;
};

}  // namespace platform
