#pragma once
// The arena's league window: the milestones (the leaders the arena levels unlock and the top-league
// plate, or the season ranks of the top league with their rewards), the global rankings with the
// player's own row, and the full-panel promotion into a new top-league rank with the claim of its
// season rewards. The arena screen makes one, keeps it hidden between openings and initialises it
// again on each.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/CancellationToken.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/TweenFlow.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "ui/Popup.h"

class GetRankingsResponse;
class LeaderboardEntryView;
class LeaderInfoPopup;
class LeaderIsland;
class PvPXPProgressBar;
class SFCRankView;

enum class PvpLeaderboardTab { Milestones = 0, Rankings = 1, SFCSeasonsRankUp = 2 };

class PvPLeaderboardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PvPLeaderboardPopup";
    static constexpr const char* kLeaderIsland = "Prefabs/Arena/LeaderboardLeaderIsland";
    static constexpr const char* kPlatinumUnlock = "Prefabs/Arena/PlatinumUnlock";
    static constexpr int kTabs = 3;
    static constexpr double SCROLL_DURATION = 1.0;

    // Tabs and panels.
    engine::Handle<engine::GameObject> _tabGroup;
    std::array<engine::Handle<engine::GameObject>, kTabs> _tabs;
    engine::Handle<engine::GameObject> _rankingsPanel;
    std::vector<engine::Handle<engine::Label>> _milestonesPanelTabTexts;
    engine::Handle<engine::GameObject> _milestonesPanel, _milestonesRegularPanel, _milestonesPlatinumPanel;
    engine::Handle<engine::GameObject> _rankUpPanel;
    engine::Handle<engine::GameObject> _closeButton;
    // Rankings.
    engine::Handle<engine::ScrollArea> _playerListScroller;
    engine::Handle<engine::LayoutContainer> _playerListContainer;
    engine::Handle<engine::Label> _unrankedText;
    engine::Handle<engine::GameObject> _playerEntryProxy;
    std::string _leaderboardEntryPrefab;
    // Regular milestones.
    std::string _pvpRewardPrefab = kLeaderIsland;
    engine::Handle<engine::LayoutContainer> _milestonesContainer;
    engine::Handle<engine::ScrollArea> _milestonesScroller;
    std::string _platinumUnlockPrefab = kPlatinumUnlock;
    std::string _leaderInfoPopupPrefab;
    // Top-league milestones.
    engine::Handle<engine::LayoutContainer> _sfcSeasonRankContainer;
    engine::Handle<engine::ScrollArea> _sfcSeasonRankScroller;
    std::string _sfcSeasonRankRewardPrefab;
    std::vector<engine::Handle<engine::Label>> _rankTexts;
    std::vector<engine::Handle<PvPXPProgressBar>> _playerSFCProgressBars;
    // Promotion.
    engine::Handle<AssetPrefab> _oldRank, _newRank;
    engine::Handle<engine::GameObject> _newRankGO;
    engine::Handle<engine::GameObject> _rewardsPanel, _rankGlowParticles, _claimRewardButton;
    engine::Handle<SFCRankView> _rewardView;
    float _oldRankStartScale = 1.1f;
    float _oldRankFinalScale = 0.6f;
    float _newRankStartScale = 0.2f;
    float _newRankMidScale = 1.1f;
    float _newRankFinalScale = 1.0f;
    engine::Handle<engine::GameObject> _ranksStartPosition, _ranksEndPosition;
    int _shakeAmount = 80;
    int _shakeDelay = 4;
    float _shakeOffset = 0.2f;

    using Popup::Init;
    // updatePlayer true refreshes the player's rows; false (the first time) asks for the rankings.
    PvPLeaderboardPopup& Init(bool updatePlayer);
    // Selects and shows a tab; nothing when its button is inactive or the tab is unknown.
    void ShowTab(int tab);
    void OnTabChange();
    int SelectedTab() const { return selected_; }
    void ShowMilestones();
    void ShowRankings(bool showGlobal);
    void ShowSFCSeasonsRankUp();
    void HideAllPanels();
    void UpdatePlayerRanking();
    void OnRankingsUpdated(GetRankingsResponse& response);
    void PopulateMilestones();
    // Claims the season rewards of the player's best rank, then shows what came.
    void ClaimRewards();
    void OnLeaderRewardClicked(LeaderIsland& island);
    LeaderInfoPopup* InfoPopup();

    // The promotion routine and the scroll to the player's season rank; both resume on the frame loop.
    static engine::Task<void> RankUpIntroAnimation(engine::Handle<PvPLeaderboardPopup> self);
    static engine::Task<void> ScrollToCurrentRank(engine::Handle<PvPLeaderboardPopup> self);
    // The offset that centres item `index` of the season ranks, clamped to the scroll range.
    float ScrollTarget(int index) const;

    LeaderboardEntryView* PlayerEntry() const { return _playerEntry.get(); }
    const std::shared_ptr<engine::TweenFlow>& RankUpChain() const { return _rankUpChain; }
    bool RankUpRunning() const { return _rankUpRunning; }
    void CancelRankUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterTemplate();

  private:
    // The final layout and step of the promotion, reached whether it ran out or was cancelled.
    void FinishRankUp(bool cancelled);
    void SetPlayerEntry();
    void PopulateSFCRanks(int level, int points);
    void PopulateRegularMilestones(int level);
    bool PlayerIsPlatinum() const;
    void ShowTabsAndClose(bool shown);

    int selected_ = 0;
    engine::Handle<LeaderboardEntryView> _playerEntry;
    engine::Handle<LeaderInfoPopup> _InfoPopup;
    std::shared_ptr<engine::TweenFlow> _rankUpChain;
    std::unique_ptr<engine::CancellationTokenSource> _animCancellation;
    std::unique_ptr<engine::CancellationTokenSource> _scrollCancellation;
    bool _rankUpRunning = false;
};
