#pragma once
// The campaign map screen ("MapScreen"): one adventure track's campaigns in the pager, node taps
// turned into the mission popup or a locked message, the start sequence after a battle, the queue
// that shows one waiting popup a frame, and the mission start that leaves for the combat screen.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/ScreenManager.h"

class AdventureTabShortcutButton;
class BossSelectPopup;
class LTEButton;
class WatchAdsLootBoosterController;
class MapScroller;
class Popup;

class MapSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "MapScreen";
    static constexpr const char* PARAM_TRACK_ID = "PARAM_TRACK_ID";
    static constexpr const char* PARAM_MISSION_ID = "PARAM_MISSION_ID";
    static constexpr const char* PARAM_CAMPAIGN_ID = "PARAM_CAMPAIGN_ID";
    static constexpr float kMessageSeconds = 4.0f;

    engine::Handle<engine::GameObject> UIContainer;
    engine::Handle<MapScroller> Scroller;
    engine::Handle<engine::GameObject> ChapterButton;
    engine::Handle<BossSelectPopup> MissionPopup;
    engine::Handle<AdventureTabShortcutButton> AdventureShortcut;
    // Sinks when a battle starts.
    engine::Handle<engine::GameObject> Vortex;
    engine::Handle<LTEButton> LimitedEventButton;
    engine::Handle<WatchAdsLootBoosterController> AdLootBooster;
    static constexpr const char* kAdLootBoosterContext = "Map Screen";

    // Null for the classic campaign.
    const std::optional<std::string>& AdventureTrack() const { return adventureTrack_; }
    // The campaign the pager opened on.
    int OpenedCampaignID() const { return openedCampaignID_; }

    // The track a set of screen parameters asks for: an empty value, or none, is the classic one; a
    // mission id names its campaign's track when the mission is unlocked.
    static std::optional<std::string> ChooseTrack(const ScreenManager::ScreenParameters& params);
    // A decimal integer and nothing else.
    static std::optional<int> ParseID(const std::string& text);

    void ShowMissionPopup(int missionID);
    void OnMapNodeTap(int missionID, int campaignID);
    void GoToCampaign(int campaignID, const std::string& track);
    void GoBack();
    void GoToPreviousCampaign();
    void GoToNextCampaign();
    void ShowChapterSelectPopup();
    void ShowQuestsPopup();
    void ShowInventoryPopup();

    void OnStartBattle(int missionID);
    void StartMission(int missionID);
    // With fade out a plain navigation; without, the current campaign's bundle is kept and the
    // change is instant.
    void NavigateTo(TScreen screen, bool fadeOut);

    // After a multi auto-battle: the mission played, or the one its battles unlocked.
    void OnFinishedAutoBattle(int missionID);
    engine::Routine OnBeforeAchievements();
    engine::Routine AutoCloseMissionPopup();
    // The notice that a chapter offer was unlocked; the shop's adventure tab when it hides.
    void ShowNewAdventureIAPs();
    // The one popup a battle leaves behind, loaded and initialised, from the screen parameters:
    // the ad crate, else the server's guide, the rate-us prompt or a fixed suggestion.
    Popup* ChoosePostBattlePopup(const ScreenManager::ScreenParameters& params);
    // The rate-us prompt when every condition holds (and the session event is then added).
    Popup* CheckRateUsPopup();
    // The minigame offer popup, queued when an offer is available.
    void EnqueueMinigameOffer();

    // Shown one a frame while touch is on and no popup is open.
    void Enqueue(std::function<void()> show) { showQueue_.push_back(std::move(show)); }
    std::size_t QueuedCount() const { return showQueue_.size(); }
    bool SceneReady() const { return sceneReady_; }

    bool touchEnabled() const;
    void touchEnabled(bool enabled);

    engine::Routine StartRoutine();

    void Start() override;
    void Update() override;

  private:
    // Binds the screen's anchors to the main camera where their scene places them.
    void BindAnchors();
    void Setup();
    void AddListeners();
    void Message(const std::string& text);
    // Slides the screen's parts away, then leaves for the combat screen.
    void PlayExitAndStartCombat();
    void KeepThroughSceneChange();

    std::optional<std::string> adventureTrack_;
    int openedCampaignID_ = 0;
    std::deque<std::function<void()>> showQueue_;
    bool started_ = false;
    bool sceneReady_ = false;
};

// Registers the map screen's scene: the sky and background layers, the pager with its island views
// and node slots, the arrows, the screen's buttons and the mission popup it keeps.
namespace MapScene {
void RegisterScene();
}
