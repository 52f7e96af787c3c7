/*
 * Sends the same full progress on each call, since no state is kept.
 */
#include "campaign/LeaderChosenAchievement.h"

#include "campaign/AchievementManager.h"

void LeaderChosenAchievement::recordLeaderChosen(AchievementManager* achievements) {
    if (achievements) achievements->recordProgress(ACHIEVEMENT_LEADER_CHOSEN, 100.0f);
}
