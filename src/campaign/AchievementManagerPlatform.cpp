// Milestones of the player reported to the platform's game services as achievement percentages
// and leaderboard scores. The platform's answers are only logged.
#include <cmath>
#include <initializer_list>
#include <utility>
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

// Uses the stream's default six significant digits, so a third of a hundred reads 33.3333 in the
// log.
std::string Text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// HasLocalUser is tested first, so localUser() is read only when there is a user.
bool SignedIn() {
    const platform::GameServices& services = platform::GameServices::Current();
    return services.HasLocalUser() && services.localUser().authenticated;
}

}  // namespace

// The attempt is logged before the checks, so the log also shows reports that are dropped for an
// empty id or a signed-out player. A dropped report is not queued; AwardPendingAchievements can
// send it again from the stored state.
void AchievementManager::recordProgress(const std::string& id, float percent) {
    SLog::Achievement::Spam("Attempting to record progress id=" + id + " progress=" + Text(percent));
    if (id.empty() || !SignedIn()) return;
    // The id and percentage are captured by value because the answer may arrive after this call
    // has returned, when references to the arguments would dangle.
    platform::GameServices::Current().ReportProgress(id, percent, [id, percent](bool success) {
        SLog::Achievement::Spam("Record progress id=" + id + " progress=" + Text(percent) +
                                " success=" + (success ? "True" : "False"));
    });
}

// Follows the same path as recordProgress: log, drop on an empty id or without sign-in, then
// report and log the answer.
void AchievementManager::recordScore(const std::string& id, long long score) {
    SLog::Achievement::Spam("Attempting to record score id=" + id + " score=" + std::to_string(score));
    if (id.empty() || !SignedIn()) return;
    platform::GameServices::Current().ReportScore(id, score, [id, score](bool success) {
        SLog::Achievement::Spam("Record score id=" + id + " score=" + std::to_string(score) +
                                " success=" + (success ? "True" : "False"));
    });
}

// Each call reports all six goals, not just the one reached last. With 7 completed campaigns,
// chapter 10 gets 70 percent and chapter 20 gets 35.
void AchievementManager::recordChapterComplete(int completedCampaigns) {
    recordShares(completedCampaigns, {{ACHIEVEMENT_CHAPTER_1, 1}, {ACHIEVEMENT_CHAPTER_5, 5}, {ACHIEVEMENT_CHAPTER_10, 10},
                                      {ACHIEVEMENT_CHAPTER_15, 15}, {ACHIEVEMENT_CHAPTER_20, 20}, {ACHIEVEMENT_CHAPTER_25, 25}});
    recordStatProgress(STAT_CHAPTER, completedCampaigns);
}

void AchievementManager::recordPvPRank(int arenaLevel) {
    recordShares(arenaLevel, {{ACHIEVEMENT_PVP_RANK_1, 1}, {ACHIEVEMENT_PVP_RANK_5, 5}, {ACHIEVEMENT_PVP_RANK_10, 10},
                              {ACHIEVEMENT_PVP_RANK_15, 15}});
    recordStatProgress(STAT_PVP_RANK, arenaLevel);
}

void AchievementManager::recordComboResearch(int researchedCombos) {
    recordShares(researchedCombos, {{ACHIEVEMENT_COMBO_RESEARCH_1, 1}, {ACHIEVEMENT_COMBO_RESEARCH_100, 100},
                                    {ACHIEVEMENT_COMBO_RESEARCH_150, 150}});
    recordStatProgress(STAT_COMBOS_RESEARCHED, researchedCombos);
}

// Goals must not be 0, as each one is a divisor. The division is done in float because whole
// numbers would give 0 until the goal is met: 3 of 5 is 60 percent. The result is not capped, so 7
// of 5 is reported as 140.
void AchievementManager::recordShares(int count, std::initializer_list<std::pair<const char*, int>> goals) {
    const float n = static_cast<float>(count);
    for (const auto& [id, goal] : goals) recordProgress(id, n / static_cast<float>(goal) * 100.0f);
}

void AchievementManager::recordStatProgress(const std::string&, int) {}

void AchievementManager::recordPveLeaderboard(int pveWins) {
    recordScore(LEADERBOARD_PVE_LEVEL, pveWins);
}

void AchievementManager::recordPvpLeaderboard(int arenaWins) {
    recordScore(LEADERBOARD_PVP_WINS, arenaWins);
}

// Packs level and progress within the level into one whole number, so a higher level outranks any
// partial progress below it. Level 7 with 250 of 400 points gives (0.625 + 7) * 1000 = 7625.
void AchievementManager::recordPvPRankLeaderboard() {
    const IArenaLeague* arena = IArenaLeague::Current();
    // NextLevelPoints is the divisor below, so a record with 0 there sends no score.
    if (!arena || !arena->PlayerPvPData() || arena->PlayerPvPData()->NextLevelPoints == 0) return;
    const PlayerPvpData& record = *arena->PlayerPvPData();
    const double score =
        std::ceil((static_cast<double>(record.Points()) / record.NextLevelPoints + record.Level) * 1000.0);
    recordScore(LEADERBOARD_PVP_SCORE, static_cast<long long>(score));
}

// Sends the milestones again from the current state, which catches up on reports dropped while the
// player was signed out. Each source is tested by itself, so a missing manager skips only its own
// milestone.
void AchievementManager::AwardPendingAchievements() {
    if (const MissionManager* missions = Managers::Mission()) recordChapterComplete(missions->CompleteCampaignCount());
    if (const IArenaLeague* arena = IArenaLeague::Current(); arena && arena->PlayerPvPData())
        recordPvPRank(arena->PlayerPvPData()->Level);
    if (const ComboManager* combos = Managers::Combo()) recordComboResearch(combos->ResearchedComboCount());
    // A starting commander id of 0 reports nothing.
    if (DeckManager::GetStartingCommanderID() != 0) LeaderChosenAchievement::recordLeaderChosen(this);
    if (const IHomeGuild* guild = IHomeGuild::Current(); guild && guild->PlayerHasGuild()) recordGuildJoined();
    struct Marker {
        const char* name;
        const char* achievement;
        const char* stat;
        int value;
    };
    // Upgrades and fusions are read from preference markers, each tied here to its achievement and
    // to the statistic and level that go with it.
    for (const Marker& marker : {Marker{CARD_UPGRADE_LV1, ACHIEVEMENT_UPGRADE, STAT_UPGRADE_LEVEL, 1},
                                 Marker{CARD_UPGRADE_LV5, ACHIEVEMENT_UPGRADE_LV5, STAT_UPGRADE_LEVEL, 5},
                                 Marker{CARD_FUSION_LV1, ACHIEVEMENT_FUSION_LV1, STAT_FUSION_LEVEL, 1},
                                 Marker{CARD_FUSION_LV2, ACHIEVEMENT_FUSION_LV2, STAT_FUSION_LEVEL, 2}}) {
        // 1 is the value CheckFusionUpgradeAchievement saves; anything else counts as not reached.
        if (engine::PlayerPrefs::GetInt(marker.name, 0) != 1) continue;
        recordProgress(marker.achievement, 100.0f);
        recordStatProgress(marker.stat, marker.value);
    }
}
