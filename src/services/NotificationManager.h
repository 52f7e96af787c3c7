#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"

class APIResponse;

// Local notifications and the push token.
// Starts at once; the state it owns arrives with the replies it reads.
class NotificationManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // Sends the token to the game server ("setFirebaseToken", network failures broadcast); the
    // callback runs when the reply arrives.
    void RegisterPushToken(const std::string& token, std::function<void(APIResponse&)> callback);

    // A local notification for the device to show at that game-clock second. There is no device
    // notification service here: the client keeps the list and logs each one.
    struct LocalNotification {
        std::string text;
        std::int64_t at = 0;
    };
    void ScheduleLocalNotification(const std::string& text, std::int64_t at);
    const std::vector<LocalNotification>& ScheduledNotifications() const { return _scheduled; }

  private:
    std::vector<LocalNotification> _scheduled;
};
