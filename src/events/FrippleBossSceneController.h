#pragma once
// The boss challenge screen: an overview (the player's rank, the time left, the chosen level and
// what it pays, the challenge energy, the boss) and a rankings panel of six rows per page with the
// player's own row. The player steps through the unlocked levels, opens the reward tiers and
// fights; back leads home to the challenge list.
#include <memory>
#include <vector>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "records/PvpRankData.h"

class ChallengeEnergyBar;
class ServiceEventData;

// One level's rewards: the points and the item, placed side by side or alone in the middle.
class FrippleBossRewardDisplay : public engine::Component {
  public:
    engine::Handle<engine::GameObject> PointsDisplay;
    engine::Handle<AssetPrefab> PointsIconAsset;
    engine::Handle<engine::Label> PointsQuantityText;
    engine::Handle<engine::GameObject> ItemDisplay;
    engine::Handle<AssetPrefab> ItemIconAsset;
    engine::Handle<engine::Label> ItemQuantityText;
    bool LeftAligned = false;

    void initialize(std::shared_ptr<const ServiceEventData> event);
    void UpdateLevel(int level);
    void UpdateRewardQuantity();

    int currentLevel() const { return currentLevel_; }
    float leftSlotPosX() const { return leftSlotPosX_; }
    float midSlotPosX() const { return midSlotPosX_; }
    float itemSpacing() const { return itemSpacing_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const ServiceEventData> model_;
    int currentLevel_ = 0;
    bool positionsInitialized_ = false;
    float leftSlotPosX_ = 0;
    float midSlotPosX_ = 0;
    float itemSpacing_ = 0;
    ListenerId listener_{};
};

class FrippleBossSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "FrippleBossScreen";
    static constexpr int NUM_RANKINGS_PER_PAGE = 6;

    engine::Handle<engine::GameObject> OverviewPanel;
    engine::Handle<engine::GameObject> RankingsPanel;
    engine::Handle<engine::Label> RankLabel;
    engine::Handle<engine::Label> TimeLeftLabel;
    engine::Handle<engine::Label> LevelLabel;
    engine::Handle<ChallengeEnergyBar> EnergyBar;
    engine::Handle<AssetPrefab> BossIcon;
    engine::Handle<AssetPrefab> RankIcon;
    engine::Handle<FrippleBossRewardDisplay> BattleRewards;
    engine::Handle<engine::GameObject> NextLevelButton;
    engine::Handle<engine::GameObject> PreviousLevelButton;
    std::vector<engine::Handle<AssetPrefab>> EnergyIconAssets;
    engine::Handle<engine::GameObject> RankLoading, TimeLeftLoading, LevelLoading, EnergyLoading, BossIconLoading,
        BattleRewardsLoading;
    engine::Handle<engine::LayoutContainer> RankingsContainer;
    engine::Handle<engine::GameObject> RankingsLoading;
    engine::Handle<engine::GameObject> RankingsEmptyLabel;
    // The player's own row is made by the leaderboard's row maker under this holder.
    engine::Handle<engine::GameObject> PlayerRankEntry;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnFightButtonPressed();
    void NextLevel();
    void PreviousLevel();
    void OnRewardsButtonPressed();
    void OnRankingsButtonPressed();
    void OnOverviewButtonPressed();
    void OnRankingsDownPressed();
    void OnRankingsUpPressed();
    void GoBack();

    void SetOverviewLoading(bool loading);
    void DrawRankingsPage(int page);

    const std::shared_ptr<ServiceEventData>& frippleBossEventData() const { return event_; }
    int currentLevel() const { return currentLevel_; }
    float timeLeft() const { return timeLeft_; }
    const std::vector<ServiceRankLeaderboardData>& rankings() const { return rankings_; }
    int currentRankingsPage() const { return currentRankingsPage_; }
    int currentRankingsPageElementCount() const { return currentRankingsPageElementCount_; }
    bool initialized() const { return initialized_; }

    static void RegisterScene();

  private:
    engine::Routine Initialize();
    void DrawLevel();
    void DrawTimeLeft();
    void StartBattle();
    void Message(const std::string& text);

    std::shared_ptr<ServiceEventData> event_;
    int currentLevel_ = 1;
    float timeLeft_ = 0;
    std::vector<ServiceRankLeaderboardData> rankings_;
    int currentRankingsPage_ = 0;
    int currentRankingsPageElementCount_ = 0;
    bool initialized_ = false;
};
