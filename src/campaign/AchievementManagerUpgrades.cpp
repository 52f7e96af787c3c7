// Card upgrade and fusion milestones: reported to the platform, and marked once in a preference
// that follows the player to the server.
#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "state/PlayerManager.h"

// Only levels 1 and 5 are milestones, matched exactly: level 3 sends just the statistic. The
// report goes out on every match, while the marker is what lets AwardPendingAchievements repeat it
// later.
void AchievementManager::recordCardUpgrade(int level) {
    if (level == 1) {
        recordProgress(ACHIEVEMENT_UPGRADE, 100);
        CheckFusionUpgradeAchievement(CARD_UPGRADE_LV1);
    } else if (level == 5) {
        recordProgress(ACHIEVEMENT_UPGRADE_LV5, 100);
        CheckFusionUpgradeAchievement(CARD_UPGRADE_LV5);
    }
    recordStatProgress(STAT_UPGRADE_LEVEL, level);
}

// Works like recordCardUpgrade, with fusion levels 1 and 2 as the milestones.
void AchievementManager::recordFusion(int fusionLevel) {
    if (fusionLevel == 1) {
        recordProgress(ACHIEVEMENT_FUSION_LV1, 100);
        CheckFusionUpgradeAchievement(CARD_FUSION_LV1);
    } else if (fusionLevel == 2) {
        recordProgress(ACHIEVEMENT_FUSION_LV2, 100);
        CheckFusionUpgradeAchievement(CARD_FUSION_LV2);
    }
    recordStatProgress(STAT_FUSION_LEVEL, fusionLevel);
}

void AchievementManager::CheckFusionUpgradeAchievement(const std::string& marker) {
    // A marker already set is not saved again. Without a player nothing is stored, so the next
    // matching upgrade or fusion tries again.
    if (engine::PlayerPrefs::GetInt(marker, 0) != 0) return;
    if (PlayerManager* player = Managers::Player()) player->SaveIntPlayerPref(marker, 1);
}
