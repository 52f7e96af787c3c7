#pragma once
// The details popup of one event: name, description, picture, time left, the player's standing,
// the rankings, the reward tiers and milestones, and the event's fights (challenge battles and
// auto-battle series, rumble battles, the economy scoring, the defense deck, the challenge level).
// Callers load it, call Init (or InitRewardTiersOnly), optionally SelectTab, and show it.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiToggleGroup.h"
#include "engine/Vector.h"
#include "ui/Popup.h"

class BattlegroundEffectStripView;
class ChallengeEnergyBar;
class ChallengeRewardDisplay;
class DeckSelectPopup;
class EventPointsDisplay;
class EventRankDisplay;
class EventRewardTier;
class GetRankingsResponse;
class ServiceEventData;
class ServiceEventRewardData;
class ServiceRankLeaderboardData;
class ServiceCombatBattlegroundEffectData;

class EventInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventInfoPopup";
    using EventPtr = std::shared_ptr<ServiceEventData>;
    using RewardPtr = std::shared_ptr<const ServiceEventRewardData>;

    enum class PopupTabs { Overview = 0, Rankings = 1, Guild = 2, WarLog = 3, Rewards = 4 };
    enum class RankingsSubTabs { MATCHING = 0, POINTS = 1 };
    enum class RewardsSubTabs { TIERS = 0, MILESTONES = 1 };
    static constexpr float TOP_PANEL_UPPER_Y = 3.4f;
    static constexpr float TOP_PANEL_LOWER_Y = 2.71f;
    static constexpr float REQUIREMENT_OBJECT_OFFSET = -0.06f;

    // The leaderboard rows live above this folder; the composition root fills the row maker.
    enum class RowKind { Player, Guild, WarLog };
    struct RowSpec {
        RowKind kind = RowKind::Player;
        const ServiceRankLeaderboardData* row = nullptr;  // none for the player's own row
        const ServiceEventData* event = nullptr;
        bool forGuildSiege = false;
        int victoryPointFormat = 0;
        bool isPlayer = false;
    };
    // Places a row under the parent (a list row, or with no row data the player's own row) and
    // returns it; none when it cannot.
    using RowMaker = std::function<engine::GameObject*(engine::GameObject& parent, const RowSpec& spec)>;
    static void SetRowMaker(RowMaker maker);
    // A row from the installed maker; none without one.
    static engine::GameObject* MakeRow(engine::GameObject& parent, const RowSpec& spec);
    // Opens the rumble information popup with the message, link text and link; returns it.
    using GuildWarInfoOpener = std::function<Popup*(const std::string&, const std::string&, const std::string&)>;
    static void SetGuildWarInfoOpener(GuildWarInfoOpener opener);

    // One ranking list's panel.
    struct RankingPanel {
        engine::Handle<engine::GameObject> Panel;
        engine::Handle<engine::GameObject> Loading;
        engine::Handle<engine::ScrollArea> Scroller;
        engine::Handle<engine::LayoutContainer> Container;
        engine::Handle<engine::GameObject> OwnRowParent;
        engine::Handle<engine::Label> EmptyText;
        engine::Handle<engine::Label> MessageText;
    };
    // A reward summary or details requirement: rank text, points bar and text.
    struct Requirement {
        engine::Handle<engine::GameObject> Rank;
        engine::Handle<engine::Label> RankText;
        engine::Handle<engine::GameObject> Points;
        engine::Handle<engine::Label> PointsText;
    };

    // --- View elements (the layout's) ---
    engine::Handle<engine::GameObject> TopPanel;
    engine::Handle<engine::ToggleGroup> Tabs;
    std::array<engine::Handle<engine::GameObject>, 5> TabButtons;
    std::array<engine::Handle<engine::GameObject>, 5> TabPanels;
    engine::Handle<engine::ToggleGroup> RankingsSubTabGroup;
    engine::Handle<engine::ToggleGroup> RewardsSubTabGroup;
    engine::Handle<engine::Label> TitleTextCenter;
    engine::Handle<engine::Label> TitleTextSide;
    engine::Handle<engine::GameObject> DescriptionFrame;
    engine::Handle<engine::Label> DescriptionText;
    engine::Handle<engine::GameObject> EconomyDescriptionFrame;
    engine::Handle<engine::Label> EconomyDescriptionText;
    engine::Handle<engine::GameObject> TimeFrame;
    engine::Handle<engine::Label> TimeText;
    engine::Handle<AssetPrefab> EventImage;
    engine::Handle<EventPointsDisplay> PointsDisplay;
    engine::Handle<EventRankDisplay> RankDisplay;
    engine::Handle<ChallengeEnergyBar> EnergyBar;
    engine::Handle<ChallengeRewardDisplay> BattleRewards;
    engine::Handle<BattlegroundEffectStripView> BgeStripCentered;
    engine::Handle<BattlegroundEffectStripView> BgeStripSide;
    engine::Handle<engine::GameObject> ShopItem;
    engine::Handle<engine::Label> ShopItemText;
    std::vector<engine::Handle<AssetPrefab>> EnergyIcons;
    std::vector<engine::Handle<engine::Label>> EnergyCostTexts;
    std::vector<engine::Handle<AssetPrefab>> EconomyPointsIcons;
    engine::Handle<engine::GameObject> FightButtonGroup;
    engine::Handle<engine::GameObject> HeroSquadFightButtonGroup;
    engine::Handle<engine::GameObject> EconomyScoreButton;
    engine::Handle<engine::GameObject> GuildSiegeCloseButton;
    engine::Handle<engine::GameObject> GuildWarInfoButton;
    engine::Handle<engine::GameObject> PreviousLevelButton;
    engine::Handle<engine::GameObject> NextLevelButton;
    // The level text, both arrows and the level info button: shown for challenges only.
    engine::Handle<engine::GameObject> LevelStepper;
    engine::Handle<engine::GameObject> DefenseDeckButton;
    engine::Handle<engine::GameObject> DefenseDeckNotificationBadge;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::Label> HighScoreText;
    engine::Handle<engine::Label> CurrentScoreText;
    // The overview's rank element.
    engine::Handle<engine::GameObject> RankBadge;
    engine::Handle<engine::GameObject> RankBadgeFrame;
    engine::Handle<AssetPrefab> RankIcon;
    engine::Handle<AssetPrefab> SummaryPointsIcon;
    RankingPanel Matching, Points, GuildMembers, WarLog;
    // The rewards: the overview summary and the Rewards tab.
    engine::Handle<engine::Label> SummaryTitle;
    Requirement SummaryRequirement;
    engine::Handle<engine::LayoutContainer> SummaryTierStrip;
    engine::Handle<engine::LayoutContainer> SummaryMilestoneStrip;
    engine::Handle<engine::GameObject> TiersPanel;
    engine::Handle<engine::LayoutContainer> TierList;
    engine::Handle<engine::ScrollArea> TierScroller;
    engine::Handle<engine::GameObject> MilestonesPanel;
    engine::Handle<engine::LayoutContainer> MilestoneList;
    engine::Handle<engine::ScrollArea> MilestoneScroller;
    engine::Handle<engine::GameObject> RewardDetails;
    engine::Handle<engine::Label> RewardDetailsTitle;
    engine::Handle<engine::Label> RewardDetailsMessage;
    Requirement DetailsRequirement;
    engine::Handle<engine::LayoutContainer> RewardDetailsStrip;

    using Popup::Init;
    EventInfoPopup& Init(EventPtr eventData);
    // The reduced form that shows only the rewards.
    EventInfoPopup& InitRewardTiersOnly(EventPtr eventData);
    void SelectTab(PopupTabs tab);
    void OnTabChange();
    void OnRankingsTabChange();
    void OnRewardsTabChange();
    // A screen that fights from its own controls gives the popup its fight: the fight button then runs
    // the action instead of the popup's own flow.
    void SetOnFight(std::function<void()> action) { _onFight = std::move(action); }
    bool HasOnFight() const { return static_cast<bool>(_onFight); }
    void OnFight();
    void OnAutoFight();
    void OnScoreButton();
    void OnSwapDeck();
    void ShowSelectDeckPopup();
    void PreviousChallengeLevel();
    void NextChallengeLevel();
    void ShowLevelSelectionInfo();
    void ShowGuildWarInfo();
    void ShowBGEffectInfo(const std::shared_ptr<ServiceCombatBattlegroundEffectData>& effect);
    void OnStoreItemTap();
    void OnInfoTap();
    void StopAutoToggleRewards() { StopAllCoroutines(); }
    void RefreshData();
    // The event views of the popup.
    void ShowCards();
    void ShowScoring() { OnScoreButton(); }

    // Rewards.
    void UpdateTiersRanksMilestones();
    void ShowRewardsTab();
    void SelectTier(EventRewardTier* tier);
    void ScrollToRewardTier(int tier, bool selectTier);
    void ScrollToMilestoneTier(int tier, bool selectTier);

    // What the popup shows and holds.
    const EventPtr& Event() const { return eventData; }
    PopupTabs CurrentTab() const;
    RankingsSubTabs CurrentRankingsSubTab() const;
    RewardsSubTabs CurrentRewardsSubTab() const;
    int CurrentChallengeLevel() const { return _currentChallengeLevel; }
    bool IsLevelMaxed() const { return _isLevelMaxed; }
    int rank() const { return _rank; }
    int points() const { return _points; }
    const RewardPtr& currentTier() const { return _currentTier; }
    const RewardPtr& nextTier() const { return _nextTier; }
    const RewardPtr& currentMilestone() const { return _currentMilestone; }
    const RewardPtr& nextMilestone() const { return _nextMilestone; }
    int selectedTierIndex() const { return _selectedTierIndex; }
    int selectedMilestoneIndex() const { return _selectedMilestoneIndex; }
    EventRewardTier* selectedTier() const { return _selectedTierOrMilestone.get(); }
    std::vector<EventRewardTier*> TierViews() const;
    std::vector<EventRewardTier*> MilestoneViews() const;
    // The text the countdown last drew; none for a permanent event.
    float timeLeft() const { return timeLeftInEvent; }

    void Start() override;
    void Update() override;
    void OnShow() override;
    void OnDestroy() override;

    static void RegisterTemplate();

  private:
    void Classify();
    void SetEventDetails(bool centreTitle);
    void SetOverviewRank();
    void SetChallengeLevel();
    void RefreshLevelDisplay();
    void ResetTabs();
    void ShowTab(PopupTabs tab);
    void ShowRankings(RankingsSubTabs subTab);
    void Request(RankingPanel& panel, int which);
    void OnRankingsReply(int which, GetRankingsResponse& reply);
    void FillRows(RankingPanel& panel, int which, GetRankingsResponse& reply);
    void OnFightChallenge(bool autoBattle);
    void StartChallenge();
    void OnFightGuildWar();
    void OnDeckPopupHide(int chosenDeckID);
    bool HasDefenseDeck() const;
    int DefenseDeckID() const;
    void DrawTime();
    void Message(const std::string& text, float duration = 4.0f);
    // Rewards (EventInfoPopupRewards.cpp).
    void ComputeStanding();
    void DetermineTierAndMilestonePlacement();
    void DisplayAppropriateRewardsPanel();
    void PopulateRewardsStrip(const RewardPtr& reward, engine::LayoutContainer* strip, bool ordered);
    void InitTiersTab();
    void InitMilestonesTab();
    void ScrollTo(engine::LayoutContainer* list, engine::ScrollArea* scroller, int tier, bool selectTier);
    void ShowRequirement(Requirement& requirement, const RewardPtr& reward, bool rank, bool points);

    EventPtr eventData;
    float timeLeftInEvent = 0;
    bool _isChallenge = false;
    bool _isBrawl = false;
    bool _isGuildWar = false;
    bool _isHeroSquadChallenge = false;
    bool _isGuildChallenge = false;
    bool _isGuildSiege = false;
    bool _isEconomyEvent = false;
    bool _isClashOrShowdown = true;
    bool _hasTierRewards = false;
    bool _hasMilestoneRewards = false;
    bool _isLevelMaxed = false;
    bool _updateChallengeLevel = false;
    int _rank = 0;
    int _points = 0;
    int _currentChallengeLevel = 0;
    RewardPtr _currentTier;
    RewardPtr _nextTier;
    RewardPtr _currentMilestone;
    RewardPtr _nextMilestone;
    engine::Handle<EventRewardTier> _selectedTierOrMilestone;
    int _selectedTierIndex = 1;
    int _selectedMilestoneIndex = 1;
    engine::Vector3 _rankPosition{};
    bool _rankPositionKept = false;
    bool _isBGEMsgBeingDisplayed = false;
    bool _started = false;
    std::int64_t _drawnSeconds = -1;
    ListenerId _eventsListener{};
    bool _listening = false;
    std::function<void()> _onFight;
};
