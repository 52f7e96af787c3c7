/*
 * Runs the map screen from its first frame to the moment a battle starts. Start calls Setup, which
 * settles the track, fills the pager and wires the mission popup, and then AddListeners, whose
 * SCREEN_INITIALIZED handler begins StartRoutine. Popups wait in showQueue_, and Update releases
 * one when touch is on and no popup is open, so switching touch off also holds the queue. A node
 * tap or a message leads to ShowMissionPopup; the popup's start callback hides it, and its hide
 * handler goes through OnStartBattle to StartMission. Managers and scene handles are checked for
 * null before use.
 */
#include "campaign/MapSceneController.h"

#include <algorithm>
#include <charconv>

#include "campaign/AchievementManager.h"
#include "campaign/AdventureTabShortcutButton.h"
#include "campaign/BossSelectPopup.h"
#include "campaign/ChapterViews.h"
#include "campaign/MapScroller.h"
#include "campaign/MissionManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Camera.h"
#include "engine/CameraAnchor.h"
#include "records/Campaign.h"
#include "rewards/ItemsPopup.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/LTEButton.h"
#include "ui/home/WatchAdsLootBoosterController.h"

using Quobbly::Utils::LocalizationUtil;

// The whole text must be consumed and fit an int: "12" gives 12 and "-1" gives -1, while "12a", "
// 12", "+12", an empty text or an overflowing number gives nullopt.
std::optional<int> MapSceneController::ParseID(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// PARAM_TRACK_ID wins whenever the key is present. Even an empty value ends the search there, so a
// mission id beside it has no say in the track.
std::optional<std::string> MapSceneController::ChooseTrack(const ScreenManager::ScreenParameters& params) {
    if (auto it = params.find(PARAM_TRACK_ID); it != params.end()) {
        if (it->second.empty()) return std::nullopt;
        return it->second;
    }
    auto it = params.find(PARAM_MISSION_ID);
    MissionManager* missions = Managers::Mission();
    if (it == params.end() || !missions) return std::nullopt;
    const std::optional<int> missionID = ParseID(it->second);
    if (!missionID) return std::nullopt;
    const auto campaign = missions->UnlockedMissionCampaign(*missionID);
    // A campaign with a missing or empty track belongs to the classic one, and both forms are
    // folded into nullopt.
    if (!campaign || !campaign->Track || campaign->Track->empty()) return std::nullopt;
    return campaign->Track;
}

bool MapSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    // Without a screen manager touch counts as on; otherwise Update would never release a queued
    // popup.
    return screens ? screens->TouchEnabled() : true;
}

void MapSceneController::touchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

// A second call does nothing, so listeners and popup callbacks are not registered twice. Setup
// goes first, so that a message handler finds the pager filled and the popup loaded.
void MapSceneController::Start() {
    if (started_) return;
    started_ = true;
    Setup();
    AddListeners();
}

void MapSceneController::BindAnchors() {
    engine::Camera* camera = engine::Camera::main();
    if (!UIContainer || !camera) return;
    const float ppm = camera->pixelsPerMeter();
    const engine::Vector2 half = camera->halfExtents();
    const engine::Vector3 centre = camera->transform().position();
    for (engine::CameraAnchor* anchor : UIContainer->GetComponentsInChildren<engine::CameraAnchor>(true)) {
        // The scene's places are the resting ones: the offset keeps each anchor there.
        const int column = static_cast<int>(anchor->anchor) % 3;
        // The anchor's number is read as a cell of a three by three grid, row by row from the top
        // left: 5 is column 2, row 1, the middle of the right edge.
        const int row = static_cast<int>(anchor->anchor) / 3;
        const engine::Vector3 at = anchor->transform().position();
        // The offset is the distance in pixels from the anchor's own point on the view's edge. For
        // column 2 with the camera at x 0, a half width of 5 and 100 pixels a metre, an anchor at
        // x 4 gets (4 - 0 - 5) * 100 = -100.
        anchor->AnchorOffsetPixels = {(at.x - centre.x - static_cast<float>(column - 1) * half.x) * ppm,
                                      (at.y - centre.y - static_cast<float>(1 - row) * half.y) * ppm};
        // The camera is set after the resting position was read and before UpdateAnchor uses it.
        // PlayExitAndStartCombat later tests this same field to choose how the anchor slides.
        anchor->AnchorCamera = camera;
        anchor->UpdateAnchor();
    }
}

void MapSceneController::Setup() {
    BindAnchors();
    if (LimitedEventButton) LimitedEventButton->SetOnTap([this] { NavigateTo(TScreen::EventMap, true); });
    MissionManager* missions = Managers::Mission();
    const ScreenManager* screens = Managers::Screen();
    // A named local, because params below is a reference that must stay valid through the rest of
    // Setup.
    const ScreenManager::ScreenParameters none;
    const ScreenManager::ScreenParameters& params =
        screens && screens->ScreenParams() ? *screens->ScreenParams() : none;
    adventureTrack_ = ChooseTrack(params);
    std::vector<MapScroller::CampaignPtr> campaigns;
    int current = 0;
    if (missions) {
        campaigns = missions->GetCampaigns(adventureTrack_);
        // A stale or unknown track would leave an empty map: the classic track opens instead.
        if (campaigns.empty() && adventureTrack_) {
            SLog::Manager::Error("MapSceneController | no campaigns on track '" + *adventureTrack_ +
                                 "', opening the classic track");
            adventureTrack_.reset();
            campaigns = missions->GetCampaigns(adventureTrack_);
        }
        // Asked after the fallback above, so the id belongs to the track that is really shown.
        current = missions->GetCurrentCampaignID(adventureTrack_);
    }
    if (auto it = params.find(PARAM_CAMPAIGN_ID); it != params.end()) {
        // A campaign named by the parameters overrides the stored one; text that is no number
        // leaves the stored one in place.
        if (const std::optional<int> id = ParseID(it->second)) current = *id;
        // The mission popup is opened from here only when a campaign id came too; a mission id
        // alone just helps to choose the track. It is queued because MissionPopup may not be
        // loaded until further down.
        if (auto mission = params.find(PARAM_MISSION_ID); mission != params.end())
            if (const std::optional<int> missionID = ParseID(mission->second))
                Enqueue([this, id = *missionID] { ShowMissionPopup(id); });
    }
    // Moves the stored current campaign to the one holding the newly unlocked mission. The local
    // current was read earlier and is left alone, so the pager still opens on the previous
    // campaign. If no campaign on this track lists the mission, nothing is stored.
    if (missions && missions->UnlockedMissionID() > 0) {
        for (const auto& campaign : campaigns) {
            if (!campaign) continue;
            bool holds = false;
            for (int id : campaign->Missions) holds = holds || id == missions->UnlockedMissionID();
            if (!holds) continue;
            missions->SetCurrentCampaignID(adventureTrack_, campaign->ID);
            break;
        }
    }
    openedCampaignID_ = current;
    if (Scroller) {
        Scroller->Init(campaigns, current);
        Scroller->SetOnMapNodeTap([this](int missionID, int campaignID) { OnMapNodeTap(missionID, campaignID); });
    }

    // Loaded only when the scene has not supplied one.
    if (PopupManager* popups = Managers::Popup(); popups && !MissionPopup)
        MissionPopup = popups->Load<BossSelectPopup>();
    if (MissionPopup) {
        if (!campaigns.empty() && campaigns.front() && !campaigns.front()->Missions.empty() && missions &&
            missions->GetUnlockedMissionData(campaigns.front()->Missions.front()))
            MissionPopup->Init(campaigns.front()->Missions.front());
        // ShowMissionPopup fills and shows this same object again and again, so hiding must not
        // destroy it.
        MissionPopup->DontDestroyOnHide = true;
        MissionPopup->setOnPlayCutscene([this](const Quobbly::Data::Mission&) { StartCoroutine(AutoCloseMissionPopup()); });
        MissionPopup->OnBeforeAchievements.push_back([this] { return OnBeforeAchievements(); });
        MissionPopup->OnFinishedAutoBattle.AddListener(*this, [this](int missionID) { OnFinishedAutoBattle(missionID); });
        MissionPopup->setOnStartBattle([this](int missionID) {
            BossSelectPopup* popup = MissionPopup.get();
            if (!popup) return;
            // The battle starts from the hide handler, once the popup has gone. The handler has to
            // be in place before Hide is called.
            popup->setOnHide([this, missionID](Popup& hidden) {
                // Cleared first: a later hide (after a refused start) starts nothing.
                hidden.setOnHide({});
                OnStartBattle(missionID);
            });
            popup->Hide();
        });
    }
    if (AdventureShortcut) {
        const PlayerManager* player = Managers::Player();
        const auto config = player ? player->ConfigData() : nullptr;
        // Missing player data counts as switched off. StartRoutine and OnFinishedAutoBattle look
        // at the button's active state, so hiding it here also suppresses the notice of new
        // offers.
        const bool shown = config && config->AdventureIAPsEnabled;
        AdventureShortcut->gameObject().SetActive(shown);
        if (shown) AdventureShortcut->Init(StoreNavigationData("map_screen", "", -1));
    }
    if (ChapterButton) {
        const bool classic = !adventureTrack_ || adventureTrack_->empty();
        ChapterButton->SetActive(classic || (missions && missions->LimitedAdventureTrackShowChapterSelect()));
    }
}

void MapSceneController::AddListeners() {
    Messenger::AddListener("BACK_BUTTON_PRESSED", this, &MapSceneController::GoBack);
    Messenger::AddListener<int, std::string>("MAP_SCROLL_TO_CAMPAIGN", Watch(),
                                             [this](int campaignID, std::string track) { GoToCampaign(campaignID, track); });
    Messenger::AddListener<int>("MAP_SHOW_MISSION", Watch(), [this](int missionID) { ShowMissionPopup(missionID); });
    Messenger::AddListener<>("SCREEN_INITIALIZED", Watch(), [this] { StartCoroutine(StartRoutine()); });
    Messenger::AddListener<>("SCREEN_LOADED", Watch(), [] {});
    // Waiting popups belong to this screen and are dropped, so they cannot open while the next one
    // takes over.
    Messenger::AddListener<>("SCREEN_NAVIGATING_AWAY", Watch(), [this] { showQueue_.clear(); });
    if (AdLootBooster) AdLootBooster->Init(kAdLootBoosterContext);
}

// The entry is moved out and popped before it runs, so it may enqueue more or cause the queue to
// be cleared without disturbing the function being executed.
void MapSceneController::Update() {
    if (showQueue_.empty() || !touchEnabled()) return;
    const PopupManager* popups = Managers::Popup();
    if (popups && popups->popupIsOpen()) return;
    std::function<void()> show = std::move(showQueue_.front());
    showQueue_.pop_front();
    if (show) show();
}

void MapSceneController::ShowMissionPopup(int missionID) {
    if (!MissionPopup) return;
    MissionManager* missions = Managers::Mission();
    // The popup fills only for an unlocked mission: a locked one (quest navigation may name one)
    // answers as its node would, rather than showing the popup's previous mission.
    if (!missions || !missions->GetUnlockedMissionData(missionID)) {
        // Stays 0 when no campaign lists the mission, and OnMapNodeTap then asks about campaign 0.
        // The two methods call each other but do not loop: that one returns here only for an
        // unlocked mission, this one goes there only for a locked one.
        int campaignID = 0;
        if (missions)
            for (const auto& campaign : missions->Campaigns())
                if (campaign && std::find(campaign->Missions.begin(), campaign->Missions.end(), missionID) !=
                                    campaign->Missions.end()) {
                    campaignID = campaign->ID;
                    break;
                }
        OnMapNodeTap(missionID, campaignID);
        return;
    }
    MissionPopup->Init(missionID);
    MissionPopup->Show();
}

void MapSceneController::OnMapNodeTap(int missionID, int campaignID) {
    MissionManager* missions = Managers::Mission();
    if (missions && missions->GetUnlockedMissionData(missionID)) {
        ShowMissionPopup(missionID);
        return;
    }
    // With no mission manager the campaign is taken as locked.
    const bool campaignLocked = !missions || missions->IsCampaignLocked(campaignID);
    Message(LocalizationUtil::LocalizeMessage(campaignLocked ? "Complete Mission Message" : "Complete Campaign Message"));
}

void MapSceneController::Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, kMessageSeconds);
}

// A campaign already in the pager is scrolled to, whatever track was passed. Otherwise the map is
// opened afresh with parameters that Setup reads; an empty track is still written, since
// ChooseTrack takes an empty value as the classic campaign.
void MapSceneController::GoToCampaign(int campaignID, const std::string& track) {
    if (Scroller)
        for (const auto& campaign : Scroller->Campaigns)
            if (campaign && campaign->ID == campaignID) {
                Scroller->GoToCampaign(campaignID);
                return;
            }
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)[PARAM_TRACK_ID] = track;
    (*params)[PARAM_CAMPAIGN_ID] = std::to_string(campaignID);
    screens->NavigateTo(TScreen::Map, params, true, false);
}

void MapSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

// Touch stays off until the pager reports the end of the scroll, which also keeps queued popups
// from opening during it.
void MapSceneController::GoToPreviousCampaign() {
    if (!Scroller) return;
    touchEnabled(false);
    Scroller->ScrollToPreviousCampaign([this] { touchEnabled(true); });
}

void MapSceneController::GoToNextCampaign() {
    if (!Scroller) return;
    touchEnabled(false);
    Scroller->ScrollToNextCampaign([this] { touchEnabled(true); });
}

void MapSceneController::ShowChapterSelectPopup() {
    PopupManager* popups = Managers::Popup();
    ChapterSelectPopup* popup = popups && Scroller ? popups->Load<ChapterSelectPopup>() : nullptr;
    if (!popup) return;
    popup->Init(Scroller->Campaigns, Scroller->CurrentUnlockedCampaignIndex);
    engine::Handle<ChapterSelectPopup> shown(popup);
    popup->SetOnAction([this, shown](int index) {
        if (Scroller) Scroller->GoToIndex(index);
        if (shown) shown->Hide();
    });
    popup->Show();
}

void MapSceneController::ShowQuestsPopup() {
    if (AchievementManager* quests = Managers::Achievement()) quests->ShowQuestsPopup(-1);
}

void MapSceneController::ShowInventoryPopup() {
    PopupManager* popups = Managers::Popup();
    ItemsPopup* popup = popups ? popups->Load<ItemsPopup>() : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

// Stores the campaign now showing in the pager, which may differ from the one it opened on, so
// that the next Setup on this track starts there.
void MapSceneController::OnStartBattle(int missionID) {
    touchEnabled(false);
    if (MissionManager* missions = Managers::Mission(); missions && Scroller)
        missions->SetCurrentCampaignID(adventureTrack_, Scroller->CurrentCampaignID());
    StartMission(missionID);
}

// Touch and the automatic display of completed achievements go off while the request runs. A
// refusal turns both back on and shows the message; a success leaves them off because the screen
// is about to change.
void MapSceneController::StartMission(int missionID) {
    AchievementManager* quests = Managers::Achievement();
    if (quests) quests->SetAutoShowCompleted(false);
    touchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, false, false)
                                         : nullptr);
    MissionManager* missions = Managers::Mission();
    if (!missions) return;
    // The reply can arrive after this screen is gone. The loading popup has its own handle and is
    // hidden either way; the watch is tested before any member is used.
    const engine::LifetimeWatch alive = Watch();
    missions->StartMission(missionID, [this, alive, loading, missionID](bool result, const std::string& message) {
        if (loading) loading->Hide();
        if (!alive.Alive()) return;
        if (result) {
            if (MissionManager* started = Managers::Mission()) started->SetAutoBattleMission(missionID);
            // Must come before the exit, which ends by leaving the scene these parts belong to.
            KeepThroughSceneChange();
            PlayExitAndStartCombat();
            return;
        }
        if (AchievementManager* achievements = Managers::Achievement()) achievements->SetAutoShowCompleted(true);
        touchEnabled(true);
        Message(message);
    });
}
