#include "campaign/AchievementManager.h"

#include <algorithm>

#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceAchievementData.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void AchievementManager::Startup() {
    IMegaQuestSource::SetCurrent(this);
    IQuestState::SetCurrent(this);
    ICombatQuests::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void AchievementManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void AchievementManager::OnDestroy() {
    Unregister();
}

void AchievementManager::Unregister() {
    if (IMegaQuestSource::Current() == this) IMegaQuestSource::SetCurrent(nullptr);
    if (IQuestState::Current() == this) IQuestState::SetCurrent(nullptr);
    if (ICombatQuests::Current() == this) ICombatQuests::SetCurrent(nullptr, {});
}

void AchievementManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (response.TryGetField("user_achievements", node) && node) {
        auto quests =
            VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceAchievementData>(node);
        std::stable_sort(quests.begin(), quests.end(), [](const QuestPtr& a, const QuestPtr& b) {
            return a->ID + a->Order * 10000 < b->ID + b->Order * 10000;
        });
        _achievements = std::move(quests);
        _dict.clear();
        for (const QuestPtr& quest : _achievements) _dict[quest->ID] = quest;
        Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
    }
    if (response.TryGetField("user_mega_quest", node) && node) {
        if (auto megaQuests = ReplyReads::Read<std::vector<ServiceMegaQuestData>>(node))
            _megaQuests = std::move(*megaQuests);
    }
}

std::vector<AchievementManager::QuestPtr> AchievementManager::GetAchievements(
    ServiceDeepLinkData::QuestType type) const {
    std::vector<QuestPtr> quests;
    for (const QuestPtr& quest : _achievements) {
        if (quest->Type == static_cast<int>(type)) quests.push_back(quest);
    }
    return quests;
}

AchievementManager::QuestPtr AchievementManager::GetAchievement(int questID) const {
    const auto it = _dict.find(questID);
    return it != _dict.end() ? it->second : nullptr;
}

namespace {
std::string ProgressKey(int questID) {
    return "ach_progress_" + std::to_string(questID);
}
}  // namespace

void AchievementManager::SetProgressCheckpointForAchievements(const std::vector<QuestPtr>& quests) {
    for (const QuestPtr& quest : quests)
        if (quest) engine::PlayerPrefs::SetInt(ProgressKey(quest->ID), quest->Progress);
    Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
}

void AchievementManager::SetProgressCheckpointForAllAchievements() {
    SetProgressCheckpointForAchievements(_achievements);
}

int AchievementManager::GetPreviousProgressForAchievement(int questID) const {
    const int checkpoint = engine::PlayerPrefs::GetInt(ProgressKey(questID), -1);
    if (checkpoint != -1) return checkpoint;
    const QuestPtr quest = GetAchievement(questID);
    return quest ? quest->Progress : 0;
}

void AchievementManager::SetAutoShowCompleted(bool show) {
    _autoShowCompleted = show;
    if (show) StartCoroutine(ShowCompletedAchievements());
}

engine::Routine AchievementManager::ShowCompletedAchievements() {
    co_return;
}

const ServiceMegaQuestData* AchievementManager::MegaQuest() const {
    return _megaQuests && !_megaQuests->empty() ? &_megaQuests->front() : nullptr;
}

std::optional<int> AchievementManager::MegaQuestPointsItemId() const {
    const ServiceMegaQuestData* megaQuest = MegaQuest();
    if (!megaQuest) return std::nullopt;
    return megaQuest->QuestPointsItemId;
}

bool AchievementManager::HasQuestOfType(ServiceDeepLinkData::QuestType type) const {
    return !GetAchievements(type).empty();
}
