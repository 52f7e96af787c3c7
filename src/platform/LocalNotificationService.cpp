/*
 * Keeps the process's current notification service and implements the table-backed one. Channels
 * must be registered before a notification is sent to them; accepted notifications wait in a list
 * until they are cancelled or replaced. Nothing here compares a fire time with the clock, so a
 * notification stays pending after its time has passed.
 */
#include "platform/LocalNotificationService.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {

namespace {

std::unique_ptr<LocalNotificationService>& Slot() {
    static std::unique_ptr<LocalNotificationService> service;
    return service;
}

}  // namespace

// The returned reference is valid until SetCurrent replaces the service, which destroys the old
// one.
LocalNotificationService& LocalNotificationService::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<LocalNotificationCenter>();
    return *slot;
}

void LocalNotificationService::SetCurrent(std::unique_ptr<LocalNotificationService> service) {
    Slot() = std::move(service);
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    auto found = std::find_if(channels_.begin(), channels_.end(),
                              [&channel](const NotificationChannel& c) { return c.id == channel.id; });
    // Overwriting in place keeps channel ids unique and the channel's position unchanged.
    if (found != channels_.end()) {
        *found = channel;
    } else {
        channels_.push_back(channel);
    }
}

void LocalNotificationCenter::Send(const DeviceNotification& notification) {
    const bool channel = std::any_of(channels_.begin(), channels_.end(), [&notification](const NotificationChannel& c) {
        return c.id == notification.channelId;
    });
    // This check comes before the Cancel below, so a dropped notification leaves an earlier one
    // with the same id pending.
    if (!channel) {
        engine::Log::Warning("notification " + std::to_string(notification.id) + " dropped: no channel \"" +
                          notification.channelId + "\"");
        return;
    }
    // Removing the old entry and appending the new one keeps ids unique and the list in sending
    // order: sending 1, 2, then 1 again leaves 2, 1.
    Cancel(notification.id);
    pending_.push_back(notification);
}

void LocalNotificationCenter::Cancel(int id) {
    std::erase_if(pending_, [id](const DeviceNotification& n) { return n.id == id; });
}

void LocalNotificationCenter::CancelAll() {
    pending_.clear();
}

// Null when the id is not pending. The pointer leads into pending_, so use it before the next
// Send, Cancel or CancelAll.
const DeviceNotification* LocalNotificationCenter::Find(int id) const {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [id](const DeviceNotification& n) { return n.id == id; });
    return found == pending_.end() ? nullptr : &*found;
}

}  // namespace platform
