#include "campaign/AchievementManager.h"

#include <algorithm>

#include "campaign/QuestCompletePopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "responses/BattleMessages.h"
#include "responses/BattleResponses.h"
#include "ui/PopupManager.h"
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
    IRewardQuests::SetCurrent(this, Watch());
    IHomeQuests::SetCurrent(this, Watch());
    ILeaveQuests::SetCurrent(this, Watch());
    IBattleAchievements::SetCurrent(this, Watch());
    QuestCompletePopup::RegisterTemplate();
    if (sceneLoadedId_ == 0) {
        sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    }
    Messenger::AddListener("TUTORIAL_ACTIVATED", this, &AchievementManager::OnTutorialActivated);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &AchievementManager::OnTutorialDeactivated);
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
    if (sceneLoadedId_ != 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
    Messenger::RemoveListener("TUTORIAL_ACTIVATED", this, &AchievementManager::OnTutorialActivated);
    Messenger::RemoveListener("TUTORIAL_DEACTIVATED", this, &AchievementManager::OnTutorialDeactivated);
    if (IMegaQuestSource::Current() == this) IMegaQuestSource::SetCurrent(nullptr);
    if (IQuestState::Current() == this) IQuestState::SetCurrent(nullptr);
    if (ICombatQuests::Current() == this) ICombatQuests::SetCurrent(nullptr, {});
    if (IRewardQuests::Current() == this) IRewardQuests::SetCurrent(nullptr, {});
    if (IHomeQuests::Current() == this) IHomeQuests::SetCurrent(nullptr, {});
    if (ILeaveQuests::Current() == this) ILeaveQuests::SetCurrent(nullptr, {});
    if (IBattleAchievements::Current() == this) IBattleAchievements::SetCurrent(nullptr, {});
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

void AchievementManager::OnSceneLoaded() {
    _paused = false;
    _showing = false;
    ++_runGeneration;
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

std::vector<AchievementManager::QuestPtr> AchievementManager::GetFinishedAchievements() const {
    std::vector<QuestPtr> quests;
    for (const QuestPtr& quest : _achievements) {
        if (quest->Status == ServiceAchievementData::STATUS_READY) quests.push_back(quest);
    }
    return quests;
}

void AchievementManager::CompleteAchievement(int questID,
                                             ServerCall<CompleteAchievementResponse>::Callback callback) {
    SendOn(*this, Server.get(), BattleMessages::CompleteAchievement(questID), std::move(callback));
}

void AchievementManager::SetAutoShowCompleted(bool show) {
    _autoShowCompleted = show;
    if (show) StartCoroutine(ShowCompletedAchievements());
}

engine::Routine AchievementManager::ShowCompletedAchievements() {
    if (engine::SceneManager::GetActiveScene().name() == "BootLoader" || _showing) co_return;
    _showing = true;
    const int generation = _runGeneration;
    while (_paused && generation == _runGeneration) co_yield nullptr;
    const bool autoClaim = engine::PlayerPrefs::GetInt("autoCompleteQuests", 0) > 0 ||
                           engine::PlayerPrefs::GetInt("autoCompleteQuestsOverride", 0) > 0;
    while (generation == _runGeneration) {
        const std::vector<QuestPtr> finished = GetFinishedAchievements();
        if (finished.empty()) break;
        PopupManager* popups = Managers::Popup();
        QuestCompletePopup* popup = popups ? popups->Load<QuestCompletePopup>() : nullptr;
        if (!popup) break;
        auto done = std::make_shared<bool>(false);
        popup->Init(finished.front(), autoClaim);
        popup->setOnAfterRewards([done] { *done = true; });
        popup->ShowOrQueue();
        engine::WaitUntil turnOver([this, done, generation] { return *done || generation != _runGeneration; });
        co_yield turnOver;
    }
    if (generation != _runGeneration) co_return;
    _showing = false;
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 0);
}
