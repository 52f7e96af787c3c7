#include "services/NotificationManager.h"

#include "core/SLog.h"
#include "net/GameServiceResponse.h"
#include "responses/AccountMessages.h"
#include "responses/ServerCall.h"

void NotificationManager::Startup() {
    _status = TManagerStatus::Started;
}

void NotificationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void NotificationManager::RegisterPushToken(const std::string& token, std::function<void(APIResponse&)> callback) {
    SendOn(*this, Server.get(), AccountMessages::SetFirebaseToken(token), std::move(callback));
}

void NotificationManager::ScheduleLocalNotification(const std::string& text, std::int64_t at) {
    // Kept for whoever reads the schedule; the run's own report ends before the quit that sends it.
    _scheduled.push_back({text, at});
}
