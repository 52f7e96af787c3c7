#pragma once
// The home screen's scene controller: it prepares the scene (the islands and their art, the clouds
// over locked ones, the background, the menu characters, the scrolling strip), then, once the
// navigator reports the scene initialised, works through the start-up popups one at a time, applies
// the screen parameters, plays the unlocks, broadcasts "SCENE_READY" and leaves the player on Home.
// It carries every operation that leads from the islands, buttons and event requests to a feature.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "ui/HomePopups.h"
#include "ui/home/EventIslandButton.h"
#include "ui/home/GuildButton.h"
#include "ui/home/HomeScreenBackground.h"
#include "ui/home/MainMenuCharacter.h"
#include "ui/home/MainMenuIslandView.h"
#include "ui/home/WatchAdsLootBoosterController.h"

class Popup;
class ServiceEventData;
class ServiceRewardData;
struct StoreNavigationData;
namespace Quobbly::Data {
class TutorialAction;
}

class HomeSceneController : public engine::Component {
  public:
    static constexpr const char* DEFAULT_BACKGROUND = "BG_SKY";
    static constexpr const char* kSceneName = "HomeScreen";
    // The items popup lives above this folder; the home screen keeps one, loaded by its template.
    static constexpr const char* kItemsPopupTemplate = "Prefabs/Popups/ItemsPopup";
    static constexpr const char* kInitRewardsKey = "init_rewards";
    static constexpr const char* kOfferwallRewardsKey = "offerwall_rewards";
    static constexpr const char* kLastEventPopupKey = "last_event_popup_shown";
    // The clouds template of the configuration, taken from its bundle, goes by this prefix and its name.
    static constexpr const char* kLockedGraphicPrefix = "Bundles/HomeScreenClouds/";
    static constexpr double kUnlockCheckSeconds = 2.0;
    static constexpr double kUnlockSpacingSeconds = 0.5;
    // Share of the screen width the strip shows, and the growth of a strip that nearly fits.
    static constexpr float kVisibleShare = 0.85f;
    static constexpr float kStripGrowth = 2.5f;
    static constexpr float kParallaxLimit = 1.5f;

    engine::Handle<engine::GameObject> UIContainer;
    engine::Handle<GuildButton> guildButton;
    engine::Handle<engine::ScrollArea> BackgroundScroller;
    engine::Handle<engine::GameObject> ScrollBackground;
    engine::Handle<MainMenuIslandView> _researchIsland, _editDeckIsland, _adventureIsland,
        _limitedAdventureIsland, _shopIsland, _arenaIsland, _swoleIsland, _guildsIsland, _guildEventsIsland;
    engine::Handle<EventIslandButton> _eventsIsland;
    engine::Handle<engine::LayoutContainer> _upperIslandRow, _lowerIslandRow;
    engine::Handle<MainMenuCharacter> _character1, _character2;
    engine::Handle<AssetPrefab> ChallengeIslandOverlay;
    engine::Handle<HomeScreenBackground> _background;
    engine::Handle<WatchAdsLootBoosterController> _watchAdsLootBoosterController;
    engine::Handle<engine::GameObject> _slotMachineButton, _slotMachineAdPullButton, _slotMachineFreePullButton;

    // The app manager's delayed quit, which the quit dialog's action calls; the composition root
    // sets it.
    static void SetDelayedQuit(std::function<void()> quit);
    // The reward presentation of a reward stored at login, shown or queued (a box, the crate's
    // opening sound, the title, closed on continue, with its open effect); the composition root
    // sets it, as the reward popup belongs to the rewards above this folder.
    using StoredRewardPopup = std::function<Popup*(std::shared_ptr<ServiceRewardData>, const std::string&)>;
    static void SetStoredRewardPopup(StoredRewardPopup show);
    // The battle's auto-battle list popup, got from the queue or loaded and filled, unshown; the
    // composition root sets it.
    static void SetAutoBattleListPopupLoader(std::function<Popup*()> load);

    void Start() override;
    void OnDestroy() override;

    // Start-up.
    void OnScreenInitialized();
    engine::Routine StartRoutine();
    engine::Routine CheckInitRewards();
    engine::Routine CheckOfferwallRewards();
    engine::Routine ShowEventPopupAndWait();

    // Feature unlocks.
    void OnPlayerUpdate();
    void checkNewFeaturesUnlocked();
    engine::Routine TimerLoop();
    engine::Routine unlockFeatures();

    // Strip, parallax, art.
    void OnMenuScroll(const engine::ScrollArea& area);
    engine::Task<void> PopulateBackground(std::optional<ServiceAssetPrefabData> backgroundTemplate);
    void LoadCharacters();
    void LoadIslandOverlays();
    void RefreshSlotMachineButton();

    // Navigation (islands, buttons, event requests, the tutorial).
    void GoToShop();
    void ShowQuestsPopup();
    void OnAdventureClick();
    void GoToAdventurePopup();
    void GoToMap(const std::string& campaignTrack, const std::string& feature);
    void OnLimitedAdventureClick();
    void GoToEditDeck();
    void GoToPvP();
    void GoToResearch();
    void GoToHeroSquad();
    void GoToGuildPopup();
    void GoToGuildSiege();
    void GoToGuildWar();
    void GoToStoreItem(int storeItemID, const StoreNavigationData& navigation);
    void ShowChallengesPopup(int eventID = 0);
    // The events button: the event news without an event of its own.
    void ShowChallengesPopup0() { ShowChallengesPopup(0); }
    void ShowDailyRewardsPopup();
    void ShowOptionsPopup();
    void ShowItemsPopup();
    void ShowSlotMachinePopup();
    void ShowAutoBattleListPopup();
    void ShowEventInfoPopup(std::shared_ptr<ServiceEventData> event);
    void ShowEventPopup();
    void ShowComingSoonPopup();
    void ShowQorvPopup();
    engine::Routine QorvPopupRoutine();
    void ShowCOPPACompliancePopup();
    void ShowExitPopup();
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);
    void EndTutorial();

    // The event news popup, created on first use and kept between uses.
    Popup* EventNewsPopup();
    bool touchEnabled() const;
    void touchEnabled(bool enabled);

    const std::vector<engine::Handle<MainMenuIslandView>>& Islands() const { return _islands; }
    bool ShowsEventNewsPopup() const { return showEventNewsPopup; }
    bool NewFeaturesUnlocked() const { return newFeaturesUnlocked; }
    bool AreFeaturesUnlocking() const { return _areFeaturesUnlocking; }
    // The scene start has run to its end (not cut short by a cancelled load).
    bool SceneStarted() const { return sceneStarted_; }
    // The start-up queue has broadcast "SCENE_READY".
    bool SceneReady() const { return sceneReady_; }
    // While the start-up queue runs and a popup stands fully shown, the type name of the top one:
    // the queue waits for the player to close it. Empty otherwise.
    std::string StartupWaitingPopup() const;

  private:
    engine::Task<void> StartScene();
    void AddListeners();
    void DecideEventNews();
    void InitIslands(bool homeArtComplete, const std::string& lockedGraphic);
    void SizeStrip();
    void ApplyScreenParameters();
    void ShowChallengeParameter(const std::string& value);
    void CheckVIPPassExpiry();
    void SyncGuildButtonToIsland();
    engine::Routine WaitForPopupHide(engine::Handle<Popup> popup);
    Popup* ShowStoredReward(std::shared_ptr<ServiceRewardData> reward, const std::string& title);
    static bool IsLocked(std::string_view feature);

    std::vector<engine::Handle<MainMenuIslandView>> _islands;
    bool showEventNewsPopup = false;
    bool newFeaturesUnlocked = false;
    bool _areFeaturesUnlocking = false;
    bool sceneStarted_ = false;
    bool timerStarted_ = false;
    bool queueRunning_ = false;
    bool sceneReady_ = false;
    engine::Handle<Popup> eventNewsPopup_;
    engine::Handle<Popup> itemsPopup_;
    engine::Handle<OptionsPopup> optionsPopup_;
    engine::Handle<Popup> slotMachinePopup_;
    std::unique_ptr<engine::CancellationTokenSource> cancellation_;
    std::vector<int> storeListeners_;
};
