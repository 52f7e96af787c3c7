#pragma once
// Quests (achievements) and the mega quest. Starts at once; what it holds arrives with the
// replies it reads: the player's quests ("user_achievements") and mega quests ("user_mega_quest").
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleResultsNeighbours.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaveNeighbours.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "responses/ServerCall.h"
#include "records/IMegaQuestSource.h"
#include "records/ServiceDeepLinkData.h"
#include "records/ServiceMegaQuestData.h"
#include "responses/IQuestState.h"
#include "cardviews/UpgradeNeighbours.h"
#include "rewards/RewardNeighbours.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/HomeSceneNeighbours.h"

class BuyMegaQuestTierResponse;
class ClaimMegaQuestMilestoneRewardsResponse;
class CompleteAchievementResponse;
class ServiceAchievementData;


class AchievementManager : public GameManager,
                           public IMegaQuestSource,
                           public IQuestState,
                           public ICombatQuests,
                           public IRewardQuests,
                           public IHomeQuests,
                           public ILeaveQuests,
                           public IBattleAchievements,
                           public IUpgradeAchievements {
  public:
    using QuestPtr = std::shared_ptr<ServiceAchievementData>;

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // By Order, then ID; equal pairs in the server's order. One quest per id: a repeated id keeps
    // its first entry.
    const std::vector<QuestPtr>& Achievements() const { return _achievements; }
    // A new list of the held quests of that type, in the held order.
    std::vector<QuestPtr> GetAchievements(ServiceDeepLinkData::QuestType type) const;
    QuestPtr GetAchievement(int questID) const;
    // The first of the player's mega quests; none when the list is absent or empty.
    const ServiceMegaQuestData* MegaQuest() const override;
    // Opens the quests popup on the tab (QuestsPopup::QuestTab), or selects the tab when it is open.
    void ShowQuestsPopupOnTab(int tab) override;

    // Stores each quest's progress as its checkpoint ("ach_progress_" + id).
    void SetProgressCheckpointForAchievements(const std::vector<QuestPtr>& quests);
    void SetProgressCheckpointForAllAchievements() override;
    // The checkpoint when there is one, else the quest's progress, else 0.
    int GetPreviousProgressForAchievement(int questID) const;

    bool AutoShowCompleted() const override { return _autoShowCompleted; }
    // Switching it on starts showing the completed quests.
    void SetAutoShowCompleted(bool show) override;

    // The quests with Status 1 (finished, reward not claimed), in display order.
    std::vector<QuestPtr> GetFinishedAchievements() const;
    // Claims a finished quest ("completeAchievement"); the reply's quest list is read before the
    // callback runs.
    void CompleteAchievement(int questID, ServerCall<CompleteAchievementResponse>::Callback callback);
    // Shows the completion popup of each finished quest in turn, waiting for each; ends when none
    // is left. Nothing in the boot scene, nor while a run is under way.
    engine::Routine ShowCompletedAchievements() override;
    // IHomeQuests: opens the quests popup, or highlights the quest (-1: none) when it is open.
    void ShowQuestsPopup(int questID) override;
    bool IsShowingCompleted() const { return _showing; }

    // --- Markers, time left and the mega quest (AchievementManagerMarkers.cpp) ---
    std::vector<QuestPtr> GetAllAchievements() const { return _achievements; }
    // Seconds to the quest's end on the game clock, at least 0; 0 for a quest not held.
    int GetAchievementTimeLeft(int questID) const;
    // The first quest, in display order, whose progress is below its goal; else 0.
    int GetNextAchievementID() const;
    // "ach_" + id: unseen while 0 or absent; written for any id.
    bool IsUnseenAchievement(int questID) const;
    void MarkSeenAchievements(const std::vector<QuestPtr>& quests);
    int UnseenAchievementCount() const;
    // A claimed quest that stays in, or comes back to, the list counts as unseen again.
    void MarkAchievementCompleted(int questID);
    // "old_ach_" + id: new (not yet toasted) while 0 or absent.
    bool IsNewAchievement(int questID) const;
    void MarkOldAchievement(int questID);
    // "last_mega_quest", 0 when absent.
    bool IsUnseenMegaQuest(int megaQuestID) const;
    void MarkSeenMegaQuest();
    // The configuration's switch ("mega_quest_enabled") and a mega quest held.
    bool ShowMegaQuest() const;
    bool MegaQuestMilestoneClaimable() const;
    // Gameplay quests still to come ("current_gameplay_quests"); empty until a reply carries it.
    std::optional<int> RemainingGameplayQuestCount() const { return _remainingGameplayQuestCount; }
    // Raised after every reply once one has carried the mega quests.
    engine::UiEvent<> OnMegaQuestsUpdated;

    // --- Quest dialogs (AchievementManagerDialogs.cpp) ---
    bool HasDialog(int questID, const std::string& trigger) const;
    // "questDialog." + id + "." + trigger above 0.
    bool HasDisplayedDialog(int questID, const std::string& trigger) const;
    // Shows or queues the quest's speech of that trigger once per quest and trigger, also across
    // runs; the action runs when the dialog hides. False when there is nothing to show.
    bool DisplayDialog(int questID, const std::string& trigger, std::function<void()> action = {});

    // --- Mega quest requests ---
    // A routine whose one step sends "claimMegaQuestMilestoneRewards"; the caller starts it.
    engine::Routine ClaimMegaQuestMilestoneReward(
        int megaQuestID, ServerCall<ClaimMegaQuestMilestoneRewardsResponse>::Callback callback);
    // "purchaseMqTier" with the caller's current milestone and the gem cost it showed.
    void PurchaseMegaQuestTier(int megaQuestID, int currentMilestone, int cost,
                               ServerCall<BuyMegaQuestTierResponse>::Callback callback) override;
    // IRewardQuests: the open quests popup, when there is one, shows its rewards tab.
    void ShowQuestsRewardsTab() override;

    // --- Scenes (AchievementManagerScenes.cpp) ---
    // The quest toast, kept across scenes outside the start, intro and combat screens.
    engine::GameObject* QuestToast() const { return _questToast.get(); }
    static constexpr const char* kQuestToastTemplate = "Prefabs/QuestToast";
    static void RegisterQuestToastTemplate();

    // IMegaQuestSource.
    std::optional<int> MegaQuestPointsItemId() const override;
    // IQuestState.
    bool HasQuestOfType(ServiceDeepLinkData::QuestType type) const override;

    // Quests as the battle's follow-up and its guide ask of them (AchievementManagerGoTo.cpp).
    // A quest of that id is in the player's current list.
    bool IsAchievementActive(int questID) const override { return GetAchievement(questID) != nullptr; }
    // Takes the player where the quest (or guide) is played: a screen with the parameters it
    // reads, the shop, or the event the current screen answers; during the tutorial missions a
    // campaign quest starts the next tutorial mission.
    void GoToQuest(const ServiceDeepLinkData& quest, const StoreNavigationData& navigation) override;
    // Platform achievements and leaderboards. The registration ids are the game's at the platform's
    // game services; the arena wins board was never registered there.
    static constexpr const char* ACHIEVEMENT_CHAPTER_1 = "achievement_chapter_1";
    static constexpr const char* ACHIEVEMENT_CHAPTER_5 = "achievement_chapter_5";
    static constexpr const char* ACHIEVEMENT_CHAPTER_10 = "achievement_chapter_10";
    static constexpr const char* ACHIEVEMENT_CHAPTER_15 = "achievement_chapter_15";
    static constexpr const char* ACHIEVEMENT_CHAPTER_20 = "achievement_chapter_20";
    static constexpr const char* ACHIEVEMENT_CHAPTER_25 = "achievement_chapter_25";
    static constexpr const char* ACHIEVEMENT_PVP_RANK_1 = "achievement_pvp_rank_1";
    static constexpr const char* ACHIEVEMENT_PVP_RANK_5 = "achievement_pvp_rank_5";
    static constexpr const char* ACHIEVEMENT_PVP_RANK_10 = "achievement_pvp_rank_10";
    static constexpr const char* ACHIEVEMENT_PVP_RANK_15 = "achievement_pvp_rank_15";
    static constexpr const char* LEADERBOARD_PVE_LEVEL = "leaderboard_pve_level";
    static constexpr const char* LEADERBOARD_PVP_WINS = "unused";
    static constexpr const char* LEADERBOARD_PVP_SCORE = "leaderboard_pvp_score";

    static constexpr const char* ACHIEVEMENT_COMBO_RESEARCH_1 = "achievement_combo_research_1";
    static constexpr const char* ACHIEVEMENT_COMBO_RESEARCH_100 = "achievement_combo_research_100";
    static constexpr const char* ACHIEVEMENT_COMBO_RESEARCH_150 = "achievement_combo_research_150";
    // Statistics of desktop-store builds.
    static constexpr const char* STAT_CHAPTER = "chapter_stat";
    static constexpr const char* STAT_PVP_RANK = "pvp_stat";
    static constexpr const char* STAT_COMBOS_RESEARCHED = "research_stat";
    static constexpr const char* STAT_UPGRADE_LEVEL = "upgrade_stat";
    static constexpr const char* STAT_FUSION_LEVEL = "fusion_stat";

    // Reported only while the platform's local user is signed in and the id is not empty.
    void recordProgress(const std::string& id, float percent);
    void recordScore(const std::string& id, long long score);
    // Desktop-store statistics; this platform has no such store, so nothing is recorded.
    void recordStatProgress(const std::string& name, int value);
    // The three research achievements for that many researched combos.
    void recordComboResearch(int researchedCombos);
    // Everything again, on every "MANAGERS_BECAME_READY": progress made elsewhere or before the
    // player signed in reaches the platform.
    void AwardPendingAchievements();
    // IBattleAchievements.
    void recordChapterComplete(int completedCampaigns) override;
    void recordPveLeaderboard(int pveWins) override;
    void recordPvPRank(int arenaLevel) override;
    // ceiling((points / NextLevelPoints + Level) x 1000) of the player's arena record; nothing
    // without one or with NextLevelPoints 0.
    void recordPvPRankLeaderboard() override;
    void recordPvpLeaderboard(int arenaWins) override;
    // Joining a guild: 100 per cent of its achievement.
    static constexpr const char* ACHIEVEMENT_GUILD_JOINED = "achievement_guild_joined";
    void recordGuildJoined();
    // Card upgrades and fusions (AchievementManagerUpgrades.cpp): the level's achievement and its
    // marker, written once.
    static constexpr const char* ACHIEVEMENT_UPGRADE = "achievement_upgrade";
    static constexpr const char* ACHIEVEMENT_UPGRADE_LV5 = "achievement_upgrade_lv5";
    static constexpr const char* ACHIEVEMENT_FUSION_LV1 = "achievement_fusion_lv1";
    static constexpr const char* ACHIEVEMENT_FUSION_LV2 = "achievement_fusion_lv2";
    static constexpr const char* CARD_UPGRADE_LV1 = "ach_card_upgrade_lv1";
    static constexpr const char* CARD_UPGRADE_LV5 = "ach_card_upgrade_lv5";
    static constexpr const char* CARD_FUSION_LV1 = "ach_card_fusion_lv1";
    static constexpr const char* CARD_FUSION_LV2 = "ach_card_fusion_lv2";
    void recordCardUpgrade(int level) override;
    void recordFusion(int fusionLevel) override;
    void CheckFusionUpgradeAchievement(const std::string& marker);

  private:
    // Each goal's achievement at count / goal of the whole.
    void recordShares(int count, std::initializer_list<std::pair<const char*, int>> goals);
    void Unregister();
    void StartTutorialMission();
    void OnTutorialActivated() { _paused = true; }
    void OnTutorialDeactivated();
    void OnSceneReady();
    void OnDisplayAchievementsPopup(int questID) { ShowQuestsPopup(questID); }
    void OnNavigatingAway();
    // A scene load ends a running completed-quest run and sets the automatic display by screen.
    void OnSceneLoaded();
    // Starts the completed-quest routine when the automatic display is on.
    void AutoShow();
    void ReadAchievements(const VyxCore::Data::JSONObjectPtr& node);

    std::vector<QuestPtr> _achievements;
    std::map<int, QuestPtr> _dict;
    std::optional<std::vector<ServiceMegaQuestData>> _megaQuests;
    std::optional<int> _remainingGameplayQuestCount;
    engine::Handle<engine::GameObject> _questToast;
    // A tutorial is running: the completed-quest run waits before it starts showing.
    bool _paused = false;
    bool _autoShowCompleted = true;
    bool _showing = false;
    int sceneLoadedId_ = 0;
    // Counts scene loads: a run from before the last load stops at its next step.
    int _runGeneration = 0;
};
