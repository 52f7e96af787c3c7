// The per-quest markers in the preferences, the time left of limited quests and the mega quest's
// display switches.
#include <algorithm>

#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "net/TimeManager.h"
#include "records/ServiceAchievementData.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"

namespace {

// Quest 42 gives "ach_42". A missing or 0 value means unseen, 1 means seen.
std::string SeenKey(int questID) {
    return "ach_" + std::to_string(questID);
}

// Kept apart from the seen marker, so resetting one leaves the other as it was.
std::string ToastedKey(int questID) {
    return "old_ach_" + std::to_string(questID);
}

constexpr const char* kLastMegaQuest = "last_mega_quest";

}  // namespace

// Seconds until the quest ends, or 0 for an unknown quest. With no clock, now is 0 and the full
// EndTime comes back, within the int limit.
int AchievementManager::GetAchievementTimeLeft(int questID) const {
    const QuestPtr quest = GetAchievement(questID);
    if (!quest) return 0;
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    // The clamp runs in 64 bits before the cast: an EndTime of 1000 at 1300 seconds gives -300,
    // returned as 0, and a huge remainder stops at INT32_MAX instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(quest->EndTime - now, 0, INT32_MAX));
}

// Takes the first quest in list order whose progress is below its maximum; 0 means none is left.
int AchievementManager::GetNextAchievementID() const {
    for (const QuestPtr& quest : _achievements)
        if (quest->Progress < quest->MaxProgress) return quest->ID;
    return 0;
}

bool AchievementManager::IsUnseenAchievement(int questID) const {
    return engine::PlayerPrefs::GetInt(SeenKey(questID), 0) == 0;
}

void AchievementManager::MarkSeenAchievements(const std::vector<QuestPtr>& quests) {
    for (const QuestPtr& quest : quests)
        if (quest) engine::PlayerPrefs::SetInt(SeenKey(quest->ID), 1);
    // Sent once after the whole list is stored, and also for an empty list.
    Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
}

int AchievementManager::UnseenAchievementCount() const {
    return static_cast<int>(std::count_if(_achievements.begin(), _achievements.end(),
                                          [this](const QuestPtr& quest) { return IsUnseenAchievement(quest->ID); }));
}

// Clears the seen marker, so a quest viewed while still in progress counts as unseen again. Unlike
// the marking methods, it broadcasts nothing.
void AchievementManager::MarkAchievementCompleted(int questID) {
    engine::PlayerPrefs::SetInt(SeenKey(questID), 0);
}

bool AchievementManager::IsNewAchievement(int questID) const {
    return engine::PlayerPrefs::GetInt(ToastedKey(questID), 0) == 0;
}

void AchievementManager::MarkOldAchievement(int questID) {
    engine::PlayerPrefs::SetInt(ToastedKey(questID), 1);
    Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
}

// Only the last seen id is stored, so any other id counts as unseen, even one seen earlier.
bool AchievementManager::IsUnseenMegaQuest(int megaQuestID) const {
    return megaQuestID != engine::PlayerPrefs::GetInt(kLastMegaQuest, 0);
}

void AchievementManager::MarkSeenMegaQuest() {
    // ShowMegaQuest has already checked that MegaQuest() is not null.
    if (ShowMegaQuest()) engine::PlayerPrefs::SetInt(kLastMegaQuest, MegaQuest()->Id);
}

bool AchievementManager::ShowMegaQuest() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->MegaQuestEnabled && MegaQuest() != nullptr;
}

bool AchievementManager::MegaQuestMilestoneClaimable() const {
    return ShowMegaQuest() && MegaQuest()->IsClaimable();
}
