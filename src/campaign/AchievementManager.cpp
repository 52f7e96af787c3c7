/*
 * Holds the player's quests and mega quests as the last replies carrying them gave them, and
 * offers them to battle, home, reward and upgrade code through the interfaces registered in
 * Startup. Data enters through OnAPIResponse: ReadAchievements replaces the sorted list
 * _achievements and its index _dict together, and AutoShow may then start the run of completion
 * popups. That run is a coroutine which rereads the list between popups, with _showing keeping out
 * a second run and _runGeneration ending a stale one. Progress checkpoints live in PlayerPrefs, so
 * they outlast the lists. Unregister undoes what Startup registered.
 */
#include "campaign/AchievementManager.h"

#include <algorithm>
#include <cstdint>

#include "campaign/QuestCompletePopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceAchievementData.h"
#include "responses/BattleMessages.h"
#include "responses/BattleResponses.h"
#include "state/ReplyReads.h"
#include "ui/PopupManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

// Publishes this object as the current provider of each interface, then subscribes to scene loads
// and messages. The status turns to Started last, once the registrations are in place.
void AchievementManager::Startup() {
    IMegaQuestSource::SetCurrent(this);
    IQuestState::SetCurrent(this);
    ICombatQuests::SetCurrent(this, Watch());
    IRewardQuests::SetCurrent(this, Watch());
    IHomeQuests::SetCurrent(this, Watch());
    ILeaveQuests::SetCurrent(this, Watch());
    IBattleAchievements::SetCurrent(this, Watch());
    IUpgradeAchievements::SetCurrent(this, Watch());
    QuestCompletePopup::RegisterTemplate();
    // An id of 0 means "not subscribed", so a repeated Startup does not add a second scene
    // callback. The callback captures this, which is why Unregister has to remove it before the
    // object goes away.
    if (sceneLoadedId_ == 0) {
        sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    }
    Messenger::AddListener("TUTORIAL_ACTIVATED", this, &AchievementManager::OnTutorialActivated);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &AchievementManager::OnTutorialDeactivated);
    Messenger::AddListener("SCENE_READY", this, &AchievementManager::OnSceneReady);
    Messenger::AddListener("SCREEN_NAVIGATING_AWAY", this, &AchievementManager::OnNavigatingAway);
    Messenger::AddListener("DISPLAY_ACHIEVEMENTS_POPUP", this, &AchievementManager::OnDisplayAchievementsPopup);
    Messenger::AddListener("MANAGERS_BECAME_READY", this, &AchievementManager::AwardPendingAchievements);
    _status = TManagerStatus::Started;
}

void AchievementManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void AchievementManager::OnDestroy() {
    Unregister();
}

// Shared by Shutdown and OnDestroy, so it can run twice on one object. The id is reset to 0 after
// removal, which makes the second pass skip it.
void AchievementManager::Unregister() {
    if (sceneLoadedId_ != 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
    Messenger::RemoveListener("TUTORIAL_ACTIVATED", this, &AchievementManager::OnTutorialActivated);
    Messenger::RemoveListener("TUTORIAL_DEACTIVATED", this, &AchievementManager::OnTutorialDeactivated);
    Messenger::RemoveListener("SCENE_READY", this, &AchievementManager::OnSceneReady);
    Messenger::RemoveListener("SCREEN_NAVIGATING_AWAY", this, &AchievementManager::OnNavigatingAway);
    Messenger::RemoveListener("MANAGERS_BECAME_READY", this, &AchievementManager::AwardPendingAchievements);
    Messenger::RemoveListener("DISPLAY_ACHIEVEMENTS_POPUP", this, &AchievementManager::OnDisplayAchievementsPopup);
    // Each interface is cleared only while it still points here; if another manager has registered
    // itself in the meantime, its registration stays.
    if (IMegaQuestSource::Current() == this) IMegaQuestSource::SetCurrent(nullptr);
    if (IQuestState::Current() == this) IQuestState::SetCurrent(nullptr);
    if (ICombatQuests::Current() == this) ICombatQuests::SetCurrent(nullptr, {});
    if (IRewardQuests::Current() == this) IRewardQuests::SetCurrent(nullptr, {});
    if (IHomeQuests::Current() == this) IHomeQuests::SetCurrent(nullptr, {});
    if (ILeaveQuests::Current() == this) ILeaveQuests::SetCurrent(nullptr, {});
    if (IBattleAchievements::Current() == this) IBattleAchievements::SetCurrent(nullptr, {});
    if (IUpgradeAchievements::Current() == this) IUpgradeAchievements::SetCurrent(nullptr, {});
}

// Each field is optional in a reply, and an absent or null one leaves the earlier value standing.
// The new quest list is in place before ACHIEVEMENTS_UPDATED goes out, so listeners that ask for
// quests get the new ones, and the popup run starts after they have been told.
void AchievementManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (response.TryGetField("user_achievements", node) && node) {
        ReadAchievements(node);
        Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
        AutoShow();
    }
    if (response.TryGetField("user_mega_quest", node) && node) {
        if (auto megaQuests = ReplyReads::Read<std::vector<ServiceMegaQuestData>>(node))
            _megaQuests = std::move(*megaQuests);
    }
    // Once any reply has carried the mega quests, every reply raises it.
    if (_megaQuests) OnMegaQuestsUpdated.Invoke();
    if (response.TryGetField("current_gameplay_quests", node) && node)
        _remainingGameplayQuestCount = JSONUtils::OwnToJSONInt(node, 0);
}

namespace {
// The display order's key, ID + Order x 10000, wide so that a large Order cannot overflow it.
std::int64_t QuestSortKey(const ServiceAchievementData& quest) {
    // The ID is widened before the sum as well. Order 3 with ID 12 gives 30012, which comes before
    // Order 4 with ID 1, 40001.
    return static_cast<std::int64_t>(quest.ID) + static_cast<std::int64_t>(quest.Order) * 10000;
}
}  // namespace

void AchievementManager::ReadAchievements(const JSONObjectPtr& node) {
    auto quests = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceAchievementData>(node);
    // Null entries must go before the sort, whose comparison dereferences both sides. Later loops
    // over _achievements rely on this too and do not test for null.
    std::erase_if(quests, [](const QuestPtr& quest) { return !quest; });
    std::stable_sort(quests.begin(), quests.end(), [](const QuestPtr& a, const QuestPtr& b) {
        return QuestSortKey(*a) < QuestSortKey(*b);
    });
    // The list and the index are replaced in the same call, so a lookup by id cannot return a
    // quest from the previous reply.
    _achievements = std::move(quests);
    _dict.clear();
    // Every row stays listed; a repeated id is looked up as the first of its rows.
    for (const QuestPtr& quest : _achievements) _dict.emplace(quest->ID, quest);
}

std::vector<AchievementManager::QuestPtr> AchievementManager::GetAchievements(
    ServiceDeepLinkData::QuestType type) const {
    std::vector<QuestPtr> quests;
    for (const QuestPtr& quest : _achievements) {
        if (quest->Type == static_cast<int>(type)) quests.push_back(quest);
    }
    return quests;
}

// Gives null for an id that is not held; callers test for it. The shared pointer keeps the quest
// alive even if a later reply replaces the list.
AchievementManager::QuestPtr AchievementManager::GetAchievement(int questID) const {
    const auto it = _dict.find(questID);
    return it != _dict.end() ? it->second : nullptr;
}

// The pointer leads into _megaQuests itself, so it must not be kept across replies: a new
// "user_mega_quest" replaces the vector behind it.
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

namespace {
std::string ProgressKey(int questID) {
    return "ach_progress_" + std::to_string(questID);
}
}  // namespace

// Null entries in the caller's list are skipped. The update message goes out once, after the last
// write, so listeners comparing progress with checkpoints see the whole batch.
void AchievementManager::SetProgressCheckpointForAchievements(const std::vector<QuestPtr>& quests) {
    for (const QuestPtr& quest : quests)
        if (quest) engine::PlayerPrefs::SetInt(ProgressKey(quest->ID), quest->Progress);
    Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
}

void AchievementManager::SetProgressCheckpointForAllAchievements() {
    SetProgressCheckpointForAchievements(_achievements);
}

int AchievementManager::GetPreviousProgressForAchievement(int questID) const {
    // -1 stands for "no checkpoint", which keeps a stored 0 valid. With checkpoint 3 and current
    // progress 5 the result is 3; without a checkpoint it is 5, so the quest shows no advance.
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

// Changes nothing in the held list: the quest remains among the finished ones until a reply brings
// a new list.
void AchievementManager::CompleteAchievement(int questID,
                                             ServerCall<CompleteAchievementResponse>::Callback callback) {
    SendOn(*this, Server.get(), BattleMessages::CompleteAchievement(questID), std::move(callback));
}

void AchievementManager::SetAutoShowCompleted(bool show) {
    _autoShowCompleted = show;
    if (show) StartCoroutine(ShowCompletedAchievements());
}

// Runs over many frames, and the quest list may be replaced at each yield. State needed after a
// yield is therefore kept in locals or read afresh.
engine::Routine AchievementManager::ShowCompletedAchievements() {
    if (engine::SceneManager::GetActiveScene().name() == "BootLoader" || _showing) co_return;
    _showing = true;
    // Remembers which scene load this run belongs to. When _runGeneration moves on, the waits
    // below end and the loop stops.
    const int generation = _runGeneration;
    while (_paused && generation == _runGeneration) co_yield nullptr;
    // Read once, after the tutorial pause, so the choice holds for the whole run even if the
    // preferences change between popups.
    const bool autoClaim = engine::PlayerPrefs::GetInt("autoCompleteQuests", 0) > 0 ||
                           engine::PlayerPrefs::GetInt("autoCompleteQuestsOverride", 0) > 0;
    // A refused claim leaves its quest finished: each quest gets one turn per run, so that
    // auto-claim does not send the same claim without end.
    std::set<int> tried;
    while (generation == _runGeneration) {
        QuestPtr quest;
        // Asks for the finished quests again on each turn, because claiming one can bring a reply
        // with a new list. With 4 and 7 finished, the first turn takes 4; if its claim is refused,
        // 4 is still listed but is in tried, so the second turn takes 7.
        for (const QuestPtr& finished : GetFinishedAchievements()) {
            if (tried.contains(finished->ID)) continue;
            quest = finished;
            break;
        }
        if (!quest) break;
        tried.insert(quest->ID);
        // The quest's closing speech is requested before the completion popup, so it is ahead in
        // the order of requests. Its result is ignored, since a quest without such a speech still
        // gets its popup.
        DisplayDialog(quest->ID, "end");
        PopupManager* popups = Managers::Popup();
        QuestCompletePopup* popup = popups ? popups->Load<QuestCompletePopup>() : nullptr;
        // Leaves the loop rather than the routine, so that the code at the end still clears
        // _showing and later runs can start.
        if (!popup) break;
        // The flag is shared with the popup's callback, which may fire after this routine has
        // ended; a plain local captured by reference would be gone by then.
        auto done = std::make_shared<bool>(false);
        popup->Init(quest, autoClaim);
        popup->setOnAfterRewards([done] { *done = true; });
        popup->ShowOrQueue();
        // Waits for the rewards step or for a scene change. Without the second condition, a popup
        // lost with its scene would leave the routine waiting.
        engine::WaitUntil turnOver([this, done, generation] { return *done || generation != _runGeneration; });
        co_yield turnOver;
    }
    // A stale run leaves _showing alone, since the flag may by now belong to a newer run.
    if (generation != _runGeneration) co_return;
    _showing = false;
    // "autoCompleteQuests" lasts for one completed run, while "autoCompleteQuestsOverride" is left
    // as it is and applies again next time.
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 0);
}

engine::Routine AchievementManager::ClaimMegaQuestMilestoneReward(
    int megaQuestID, ServerCall<ClaimMegaQuestMilestoneRewardsResponse>::Callback callback) {
    // Without a transport the error is logged and the callback does not run, so a caller cannot
    // count on it to end a waiting state.
    if (!Server) {
        SLog::Manager::Error("claimMegaQuestMilestoneRewards not sent: no transport");
        co_return;
    }
    const auto call = BattleMessages::ClaimMegaQuestRewards(megaQuestID);
    engine::Routine claim = call.Send(*Server, std::move(callback));
    // Yields the send as a nested routine. The message stays a local of this coroutine, so it
    // still exists while the send is in progress.
    co_yield std::move(claim);
}

void AchievementManager::PurchaseMegaQuestTier(int megaQuestID, int currentMilestone, int cost,
                                               ServerCall<BuyMegaQuestTierResponse>::Callback callback) {
    SendOn(*this, Server.get(), BattleMessages::BuyMilestoneTier(megaQuestID, currentMilestone, cost),
           std::move(callback));
}
