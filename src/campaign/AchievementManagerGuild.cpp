// The platform achievement for joining a guild, reported by the join-guild popup.
#include "campaign/AchievementManager.h"

void AchievementManager::recordGuildJoined() {
    recordProgress(ACHIEVEMENT_GUILD_JOINED, 100.0f);
}
