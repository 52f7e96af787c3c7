#pragma once
// The performance reports' queue of delayed calls, and what the notification manager reads of the
// guild, the guild war, the siege and the hero training: both live above the services folder.
namespace NotificationSources {
void Install();
}
