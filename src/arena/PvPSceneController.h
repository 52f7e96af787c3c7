#pragma once
// The arena screen ("PvPScreen"): one opponent at a time with the rewards of a win, the fight (the
// versus popup, then the combat screen), practice, auto-battles and the paid refresh of the
// opponent; on arrival the leader unlock, completed quests, brawl milestones and at most one
// start-up popup. The same component carries the player's arena bar, the win-streak panel and the
// top-league season check (PvPSceneLeague.cpp). It owns nothing lasting: the arena manager does.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace Quobbly::Data {
class TutorialAction;
}
class AssetPrefab;
class AutoBattleButton;
class LeaderInfoPopup;
class LeaderIsland;
class PlayerPvpData;
#include "ui/Popup.h"
class PvPLeaderboardPopup;
class WatchAdsLootBoosterController;
class PvPXPProgressBar;
class ServiceOpponentData;
class StartArenaBattleResponse;
class UIProgressBar;
class VSPopup;

class PvPSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "PvPScreen";
    static constexpr const char* LAST_WIN_STREAK_KEY = "last_winstreak";
    static constexpr const char* kSeasonKey = "vx_league_cycle_id";
    static constexpr const char* kSeasonRankKey = "latest_sfc_rank";
    static constexpr const char* kPlatinumPopupKey = "platinum_rank_popup";
    static constexpr const char* kRefreshConfirmedEvent = "REFRESH_OPPONENT_CONFIRMATION";
    static constexpr const char* kRateUsEvent = "RATE_US_PROMPT";
    static constexpr int PVP_TUTORIAL_2_ID = 101;
    static constexpr int PVP_TUTORIAL_3_ID = 102;
    // The entrance: the panel starts this far down and the background this small.
    static constexpr float kPanelDrop = 6.0f;
    static constexpr float kBackgroundStartScale = 0.8f;
    static constexpr float kIslandSwing = 10.2f;

    // Layout references.
    engine::Handle<engine::GameObject> _background;
    engine::Handle<engine::Animator> _islandAnimator;
    engine::Handle<engine::GameObject> _opponentPanel;
    engine::Handle<engine::Label> _sfcRankText;
    engine::Handle<engine::Label> _playToRankText;
    engine::Handle<UIProgressBar> _battlesRemainingProgressBar;
    engine::Handle<AssetPrefab> _platinumTrophyPrefab;
    engine::Handle<engine::GameObject> _rankGlow;
    engine::Handle<PvPXPProgressBar> _pvpProgressBar;
    engine::Handle<engine::Label> _opponentNameText;
    engine::Handle<engine::GameObject> _opponentInfoButton;
    engine::Handle<engine::Label> _coinRewardText;
    engine::Handle<engine::Label> _battlePointsRewardText;
    engine::Handle<engine::GameObject> _battlePointsReward;
    engine::Handle<engine::GameObject> _itemReward;
    engine::Handle<AssetPrefab> _itemRewardAsset;
    engine::Handle<engine::SpriteView> _tokenRewardSprite;
    engine::Handle<LeaderIsland> _oppIsland;
    engine::Handle<engine::GameObject> _rewardPanel;
    engine::Handle<engine::GameObject> _practiceButton;
    engine::Handle<AutoBattleButton> _autoBattleButton;
    std::vector<engine::Handle<engine::GameObject>> _winStreakBonusRewardIcons;
    std::vector<engine::Handle<engine::GameObject>> _winStreakFlames;
    engine::Handle<engine::GameObject> _winStreakPanel;
    engine::Handle<UIProgressBar> _winStreakProgress;
    engine::Handle<engine::Label> _winStreakTimerText;
    engine::Handle<engine::GameObject> _winStreakBonusPanel;
    engine::Handle<engine::Label> _winStreakBonusText;
    engine::Handle<engine::Label> _winStreakBonusMultiplierText;
    engine::Handle<engine::Label> _winStreakBonusPercentText;
    engine::Handle<engine::GameObject> _rewardTitlePanel;
    engine::Handle<engine::Animator> _winStreakAnimator;
    std::vector<engine::Handle<engine::GameObject>> _platinumBonusRewardIcons;
    engine::Handle<engine::GameObject> _platinumSky;
    engine::Handle<engine::GameObject> _platinumClouds;
    engine::Handle<engine::GameObject> _normalClouds;
    std::vector<engine::Handle<engine::SpriteView>> _islandTints;

    // State.
    engine::Handle<PvPLeaderboardPopup> _leaderboardPopup;
    engine::Handle<WatchAdsLootBoosterController> _watchAdsLootBoosterController;
    engine::Handle<LeaderInfoPopup> _infoPopup;
    std::shared_ptr<ServiceOpponentData> _opponent;
    bool _isNavigatingToCombat = false;
    bool _isVSMode = false;
    bool _isPlatinumRank = false;
    engine::RoutineHandle _winStreakTimer;
    engine::Handle<VSPopup> _vsPopup;

    bool TouchEnabled() const;
    void TouchEnabled(bool enabled);
    // Stamina 0 or below with practice switched on.
    bool _showPracticeButton() const;
    bool SceneReady() const { return sceneReady_; }

    // Opponent and buttons.
    void OnOpponentUpdate();
    void ShowOppLeaderInfoPopup();
    void RefreshButtons();
    // True when the player may fight; otherwise the inventory or the stamina offer is shown.
    bool CheckStaminaBeforeFight(const std::string& navElement);
    VSPopup* ShowVS();
    void OnFight();
    void OnPractice();
    void OnAutoFight();
    void OnBattleReply(StartArenaBattleResponse& reply);
    // The deck leader's bust and the opponent leader's flipped bust; -1 for one that is unknown.
    std::pair<int, int> GetBustBundleIDs() const;
    void OnRefresh();
    void RefreshOpponent();
    engine::Routine AnimateOpponentUpdate();
    engine::Routine OnAfterAutoBattle();

    // Arrival.
    engine::Routine StartRoutine();
    // The one start-up popup the screen shows, loaded and unshown; none when nothing applies.
    Popup* PickStartPopup();
    Popup* CheckRateUsPopup();
    // The action text of a post-battle prompt; empty for a prompt that suggests nothing.
    static std::string SuggestionAction(const std::string& prompt);
    static void RunSuggestion(const std::string& prompt);

    // Transitions and buttons.
    engine::Routine ScreenTransitionIn();
    engine::Routine ScreenTransitionOut();
    void ShowPlayerProfilePopup();
    void ShowLeaderboardPopup(int tab);
    void ShowLeaderboardMilestones() { ShowLeaderboardPopup(0); }
    void ShowLeaderboardRankings() { ShowLeaderboardPopup(1); }
    void ShowSFCSeasonsLeaderboardRankUp() { ShowLeaderboardPopup(2); }
    void ShowQuestsPopup();
    void ShowWinStreakPopup();
    void ShowInventoryPopup();
    void GoBack();

    // Tutorial.
    void OnTutorialAction(Quobbly::Data::TutorialAction action);
    // The leader select popup lives above the arena: the composition root sets how it is loaded
    // and initialised (unshown), and how a tile of it is selected.
    using LeaderSelectLoader = std::function<Popup*()>;
    using LeaderSelector = std::function<void(Popup&, int index)>;
    static void SetLeaderSelect(LeaderSelectLoader loader, LeaderSelector selector);
    Popup* LeaderSelectPopupForTutorial() const { return _leaderSelectPopupForTutorial.get(); }
    void EndTutorial();
    engine::Routine HighlightBattleRewards(float scale, float y);

    // League status (PvPSceneLeague.cpp).
    void OnPvpDataUpdated(const PlayerPvpData& data);
    bool RefreshWinStreak();
    void ClearWinStreak();
    engine::Routine WinStreakTimerRoutine();
    // "{0:D2}:{1:D2}" of whole minutes (not wrapped at an hour) and seconds.
    static std::string CountdownText(long long secondsLeft);
    // The countdown's seconds left: limited in 64 bits before it becomes 32, never negative.
    static int SecondsLeft(long long endTime, long long now);
    void CheckSFCRankUp();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Handle<Popup> _leaderSelectPopupForTutorial;
    void AddListeners();
    void FirstRun();
    void ListenForOpponent();
    void StopListeningForOpponent();
    engine::RoutineHandle startRoutine_;
    // The last highlight routine: the next highlight stops it, and nothing else.
    engine::RoutineHandle highlightRoutine_;
    ListenerId opponentListener_{};
    bool listeningForOpponent_ = false;
    bool sceneReady_ = false;
};

// Registers the arena screen's scene: the background and clouds, the opponent's island and panel
// with its rewards, the arena bar, the win-streak panel and the screen's buttons.
namespace PvPScene {
void RegisterScene();
}
