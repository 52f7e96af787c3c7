// Milestones of the player reported to the platform's game services as achievement percentages
// and leaderboard scores. The platform's answers are only logged.
#include <cmath>
#include <sstream>

#include "campaign/AchievementManager.h"
#include "campaign/LeaderChosenAchievement.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "platform/GameServices.h"
#include "records/IArenaLeague.h"
#include "records/PvpRankData.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "ui/home/HomeNeighbours.h"

namespace {

std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

bool SignedIn() {
    const platform::GameServices& services = platform::GameServices::Current();
    return services.HasLocalUser() && services.localUser().authenticated;
}

}  // namespace

void AchievementManager::recordProgress(const std::string& id, float percent) {
    SLog::Achievement::Spam("Attempting to record progress id=" + id + " progress=" + Text(percent));
    if (id.empty() || !SignedIn()) return;
    platform::GameServices::Current().ReportProgress(id, percent, [id, percent](bool success) {
        SLog::Achievement::Spam("Record progress id=" + id + " progress=" + Text(percent) +
                                " success=" + (success ? "True" : "False"));
    });
}

void AchievementManager::recordScore(const std::string& id, long long score) {
    SLog::Achievement::Spam("Attempting to record score id=" + id + " score=" + std::to_string(score));
    if (id.empty() || !SignedIn()) return;
    platform::GameServices::Current().ReportScore(id, score, [id, score](bool success) {
        SLog::Achievement::Spam("Record score id=" + id + " score=" + std::to_string(score) +
                                " success=" + (success ? "True" : "False"));
    });
}

void AchievementManager::recordChapterComplete(int completedCampaigns) {
    const float n = static_cast<float>(completedCampaigns);
    recordProgress(ACHIEVEMENT_CHAPTER_1, n * 100.0f);
    recordProgress(ACHIEVEMENT_CHAPTER_5, n / 5.0f * 100.0f);
    recordProgress(ACHIEVEMENT_CHAPTER_10, n / 10.0f * 100.0f);
    recordProgress(ACHIEVEMENT_CHAPTER_15, n / 15.0f * 100.0f);
    recordProgress(ACHIEVEMENT_CHAPTER_20, n / 20.0f * 100.0f);
    recordProgress(ACHIEVEMENT_CHAPTER_25, n / 25.0f * 100.0f);
    recordStatProgress(STAT_CHAPTER, completedCampaigns);
}

void AchievementManager::recordPvPRank(int arenaLevel) {
    const float n = static_cast<float>(arenaLevel);
    recordProgress(ACHIEVEMENT_PVP_RANK_1, n * 100.0f);
    recordProgress(ACHIEVEMENT_PVP_RANK_5, n / 5.0f * 100.0f);
    recordProgress(ACHIEVEMENT_PVP_RANK_10, n / 10.0f * 100.0f);
    recordProgress(ACHIEVEMENT_PVP_RANK_15, n / 15.0f * 100.0f);
    recordStatProgress(STAT_PVP_RANK, arenaLevel);
}

void AchievementManager::recordComboResearch(int researchedCombos) {
    const float n = static_cast<float>(researchedCombos);
    recordProgress(ACHIEVEMENT_COMBO_RESEARCH_1, n * 100.0f);
    recordProgress(ACHIEVEMENT_COMBO_RESEARCH_100, n / 100.0f * 100.0f);
    recordProgress(ACHIEVEMENT_COMBO_RESEARCH_150, n / 150.0f * 100.0f);
    recordStatProgress(STAT_COMBOS_RESEARCHED, researchedCombos);
}

void AchievementManager::recordStatProgress(const std::string&, int) {}

void AchievementManager::recordPveLeaderboard(int pveWins) {
    recordScore(LEADERBOARD_PVE_LEVEL, pveWins);
}

void AchievementManager::recordPvpLeaderboard(int arenaWins) {
    recordScore(LEADERBOARD_PVP_WINS, arenaWins);
}

void AchievementManager::recordPvPRankLeaderboard() {
    const IArenaLeague* arena = IArenaLeague::Current();
    if (!arena || !arena->PlayerPvPData() || arena->PlayerPvPData()->NextLevelPoints == 0) return;
    const PlayerPvpData& record = *arena->PlayerPvPData();
    const double score =
        std::ceil((static_cast<double>(record.Points()) / record.NextLevelPoints + record.Level) * 1000.0);
    recordScore(LEADERBOARD_PVP_SCORE, static_cast<long long>(score));
}

void AchievementManager::AwardPendingAchievements() {
    if (const MissionManager* missions = Managers::Mission()) recordChapterComplete(missions->CompleteCampaignCount());
    if (const IArenaLeague* arena = IArenaLeague::Current(); arena && arena->PlayerPvPData())
        recordPvPRank(arena->PlayerPvPData()->Level);
    if (const ComboManager* combos = Managers::Combo()) recordComboResearch(combos->ResearchedComboCount());
    if (DeckManager::GetStartingCommanderID() != 0) LeaderChosenAchievement::recordLeaderChosen(this);
    if (const IHomeGuild* guild = IHomeGuild::Current(); guild && guild->PlayerHasGuild()) recordGuildJoined();
    struct Marker {
        const char* name;
        const char* achievement;
        const char* stat;
        int value;
    };
    for (const Marker& marker : {Marker{CARD_UPGRADE_LV1, ACHIEVEMENT_UPGRADE, STAT_UPGRADE_LEVEL, 1},
                                 Marker{CARD_UPGRADE_LV5, ACHIEVEMENT_UPGRADE_LV5, STAT_UPGRADE_LEVEL, 5},
                                 Marker{CARD_FUSION_LV1, ACHIEVEMENT_FUSION_LV1, STAT_FUSION_LEVEL, 1},
                                 Marker{CARD_FUSION_LV2, ACHIEVEMENT_FUSION_LV2, STAT_FUSION_LEVEL, 2}}) {
        if (engine::PlayerPrefs::GetInt(marker.name, 0) != 1) continue;
        recordProgress(marker.achievement, 100.0f);
        recordStatProgress(marker.stat, marker.value);
    }
}
