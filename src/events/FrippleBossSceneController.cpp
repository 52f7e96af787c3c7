/*
 * Drives the boss challenge screen and its reward display from one event record fetched through
 * the event manager. The screen-initialized message starts a coroutine that fills the widgets,
 * waits briefly, swaps the loading markers for content, and turns touch on last. From then on the
 * level buttons change the chosen level, which feeds both the reward display and the battle
 * request. Rankings are requested when their panel opens and are paged from a local copy. Replies
 * and popup callbacks can outlive the screen, so they check a handle or lifetime watch before they
 * use it.
 */
#include "events/FrippleBossSceneController.h"

#include <cmath>

#include "campaign/AchievementManager.h"
#include "campaign/ChallengeManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/HandleActive.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "events/ChallengeBars.h"
#include "events/EventInfoPopup.h"
#include "events/ChallengeFightChecks.h"
#include "events/LTEManager.h"
#include "net/ServiceBasicData.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceItemData.h"
#include "responses/BattleResponses.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

constexpr const char* kPrefix = "Prefabs/";
constexpr const char* kLoading = "Prefabs/LoadWheel";

// Gives 0 when there is no clock, so a time left computed from it is then the whole end time.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

void Touch(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

// One key per event, so event 42 keeps its chosen level under "ChallengeLevel_42".
std::string LevelKey(int eventID) { return "ChallengeLevel_" + std::to_string(eventID); }

// Reads the position back first so that y and z stay as the layout has them.
void SetX(engine::GameObject& object, float x) {
    engine::Vector3 at = object.transform().localPosition();
    at.x = x;
    object.transform().SetLocalPosition(at);
}

}  // namespace

// --- The reward display ---

void FrippleBossRewardDisplay::initialize(std::shared_ptr<const ServiceEventData> event) {
    // Takes the last reward level as the starting one and hides both displays until their icons
    // arrive. The item icon comes from that last entry; later level changes rewrite the quantities
    // and positions but load no icon.
    model_ = std::move(event);
    // The slots are measured once because UpdateLevel moves these same objects; a second
    // measurement would take moved positions for the designed ones. Points at -2 and item at 1
    // give a spacing of 3.
    if (!positionsInitialized_) {
        positionsInitialized_ = true;
        if (PointsDisplay) leftSlotPosX_ = PointsDisplay->transform().localPosition().x;
        if (ItemDisplay) midSlotPosX_ = ItemDisplay->transform().localPosition().x;
        itemSpacing_ = std::fabs(midSlotPosX_ - leftSlotPosX_);
    }
    if (!model_ || !model_->ChallengeData) return;
    const auto& levels = model_->ChallengeData->BattleRewardLevels;
    // Levels are indexes into the list here: five entries start at 4. An empty list gives -1,
    // which leaves the entry null and makes UpdateRewardQuantity return early.
    currentLevel_ = static_cast<int>(levels.size()) - 1;
    const auto entry = currentLevel_ >= 0 ? levels[static_cast<std::size_t>(currentLevel_)] : nullptr;
    SetActive(PointsDisplay, false);
    if (model_->PointsRewardAsset && PointsIconAsset) {
        const engine::Handle<engine::GameObject> points = PointsDisplay;
        const engine::Handle<FrippleBossRewardDisplay> self(this);
        // The callback is set before the load starts. UpdateLevel has to run again once the icon
        // is in, because the positions depend on how many displays are active at that moment.
        PointsIconAsset->SetCallback([points, self](engine::GameObject*) {
            SetActive(points, true);
            if (self) self->UpdateLevel(self->currentLevel_);
        });
        PointsIconAsset->LoadAsset(model_->PointsRewardAsset, kPrefix, kLoading);
    }
    SetActive(ItemDisplay, false);
    const ItemManager* items = Managers::Items();
    // An ItemID of 0 means the level pays no item, so nothing is looked up and no warning is
    // logged.
    const auto item = entry && entry->ItemID != 0 && items ? items->GetItem(entry->ItemID) : nullptr;
    if (item && ItemIconAsset) {
        const engine::Handle<engine::GameObject> display = ItemDisplay;
        const engine::Handle<FrippleBossRewardDisplay> self(this);
        eventviews::LoadItemIcon(*ItemIconAsset, *item, item->AssetPrefab, "ItemIcon", "", [display, self] {
            SetActive(display, true);
            if (self) self->UpdateLevel(self->currentLevel_);
        });
    } else if (entry && entry->ItemID != 0) {
        SLog::Manager::Warn("FrippleBossRewardDisplay | reward item " + std::to_string(entry->ItemID) +
                            " is not in the catalogue");
    }
    UpdateLevel(currentLevel_);
    UpdateRewardQuantity();
}

// Takes a zero-based level, one less than the number on the screen. The range is not checked here
// but in UpdateRewardQuantity, so an index outside the list still places the displays and leaves
// the texts as they were.
void FrippleBossRewardDisplay::UpdateLevel(int level) {
    if (!model_ || !model_->ChallengeData) return;
    currentLevel_ = level;
    std::vector<engine::GameObject*> shown;
    // Points come before the item, so with both active shown[0] is the points display and gets the
    // left place.
    for (const auto* display : {&PointsDisplay, &ItemDisplay})
        if (*display && (*display)->activeSelf()) shown.push_back(display->get());
    // With slots at -2 and 1, two displays stay at -2 and 1 when left-aligned and go to -1.5 and
    // 1.5 otherwise. A single one goes to -1 when left-aligned and to the middle slot at 1
    // otherwise.
    if (shown.size() == 2) {
        SetX(*shown[0], LeftAligned ? leftSlotPosX_ : -0.5f * itemSpacing_);
        SetX(*shown[1], LeftAligned ? midSlotPosX_ : 0.5f * itemSpacing_);
    } else if (shown.size() == 1) {
        SetX(*shown[0], LeftAligned ? 0.5f * leftSlotPosX_ : midSlotPosX_);
    }
    UpdateRewardQuantity();
}

// Prefers the event manager's current record to the one given at initialize, since a server
// response replaces the records and may change the amounts. The older model serves when the event
// is no longer active.
void FrippleBossRewardDisplay::UpdateRewardQuantity() {
    if (!model_) return;
    const LTEManager* events = Managers::Events();
    const auto fresh = events ? events->GetEvent(model_->EventID) : nullptr;
    const ServiceEventData& event = fresh ? *fresh : *model_;
    if (!event.ChallengeData) return;
    const auto& levels = event.ChallengeData->BattleRewardLevels;
    // The fresh list may be shorter than the one the level was chosen from, so the index is
    // checked against the list in use.
    if (currentLevel_ < 0 || currentLevel_ >= static_cast<int>(levels.size())) return;
    const auto& reward = levels[static_cast<std::size_t>(currentLevel_)];
    if (!reward) return;
    if (ItemQuantityText) ItemQuantityText->SetText("x" + std::to_string(reward->ItemQuantity));
    // For 50 points an event with rankings shows "+50"; one without puts the localized "Level"
    // directly before it.
    if (PointsQuantityText)
        PointsQuantityText->SetText((event.HasRankings ? std::string() : LocalizationUtil::LocalizeUI("Level")) + "+" +
                                    std::to_string(reward->WinPoints));
}

void FrippleBossRewardDisplay::OnEnable() {
    // The id doubles as a flag, so enabling twice without a disable between does not register a
    // second listener.
    if (!listener_) listener_ = Messenger::AddListener<>("EVENTS_UPDATED", Watch(), [this] { UpdateRewardQuantity(); });
}

void FrippleBossRewardDisplay::OnDisable() {
    if (!listener_) return;
    Messenger::RemoveListener("EVENTS_UPDATED", listener_);
    // Clearing the id lets the next OnEnable register again.
    listener_ = {};
}

// --- The screen ---

void FrippleBossSceneController::Awake() {
    const engine::LifetimeWatch watch = Watch();
    // Touch goes off for both directions of the transition; Initialize turns it back on when the
    // screen is ready.
    Messenger::AddListener<>("SCREEN_TRANSITION_IN", watch, [] { Touch(false); });
    Messenger::AddListener<>("SCREEN_TRANSITION_OUT", watch, [] { Touch(false); });
    Messenger::AddListener<>("SCREEN_INITIALIZED", watch, [this] { StartCoroutine(Initialize()); });
    Messenger::AddListener<>("SCREEN_LOADED", watch, [] {});
    Messenger::AddListener<>("BACK_BUTTON_PRESSED", watch, [this] { GoBack(); });
}

// Puts the screen in its waiting state. Initialize ends it for the overview, and a successful
// rankings reply ends it for the rankings panel.
void FrippleBossSceneController::Start() {
    SetOverviewLoading(true);
    SetActive(RankingsLoading, true);
    SetActive(RankingsContainer, false);
    SetActive(PlayerRankEntry, false);
    for (const auto& icon : EnergyIconAssets) SetActive(icon, false);
}

// Markers and contents are switched in opposite directions, so a widget added to one list needs
// its counterpart in the other. The energy bar itself stays as it is; its progress text alone is
// toggled.
void FrippleBossSceneController::SetOverviewLoading(bool loading) {
    for (const auto* marker :
         {&RankLoading, &TimeLeftLoading, &LevelLoading, &EnergyLoading, &BossIconLoading, &BattleRewardsLoading})
        SetActive(*marker, loading);
    SetActive(RankLabel, !loading);
    SetActive(TimeLeftLabel, !loading);
    SetActive(LevelLabel, !loading);
    if (EnergyBar && EnergyBar->progressText) SetActive(EnergyBar->progressText, !loading);
    SetActive(BattleRewards, !loading);
    SetActive(BossIcon, !loading);
}

engine::Routine FrippleBossSceneController::Initialize() {
    const LTEManager* events = Managers::Events();
    // Without a running challenge the routine still goes to its end, so touch returns and
    // SCENE_READY is sent; the event-dependent widgets are just not filled.
    event_ = events ? events->CurrentFrippleBossEvent() : nullptr;
    if (event_ && event_->ChallengeData) {
        const ServiceChallengeData& challenge = *event_->ChallengeData;
        // The screen opens on the highest level the player may choose, the same value NextLevel
        // uses as its limit.
        currentLevel_ = challenge.Level;
        if (EnergyBar) EnergyBar->initialize(event_->ChallengeData);
        if (BattleRewards) BattleRewards->initialize(event_);
        if (BossIcon && event_->ImagePrefab) BossIcon->LoadAsset(event_->ImagePrefab, kPrefix, kLoading);
        if (RankIcon && event_->RankAsset) RankIcon->LoadAsset(event_->RankAsset, kPrefix, kLoading);
    } else {
        SLog::Manager::Warn("FrippleBossSceneController | no boss challenge is running");
    }
    // Keeps the loading markers up for half a second while the asset loads requested above get
    // under way.
    co_yield engine::WaitForSeconds(0.5);
    SetOverviewLoading(false);
    if (event_ && event_->ChallengeData) {
        // Must follow the reward display's initialize, which selects the last reward entry; this
        // moves it to the chosen level.
        DrawLevel();
        if (RankLabel)
            RankLabel->SetText(event_->Rank != 0 ? "#" + std::to_string(event_->Rank)
                                                 : LocalizationUtil::LocalizeUI("N/A"));
        // Negative when the event has already ended. Update then does nothing, so the draw on the
        // next line is what puts the text on the label.
        timeLeft_ = static_cast<float>(event_->EndTime - Now());
        DrawTimeLeft();
        for (const auto& icon : EnergyIconAssets) {
            if (!icon) continue;
            icon->LoadAsset(event_->ChallengeData->EnergyAsset, kPrefix, kLoading);
            SetActive(icon, true);
        }
    }
    SetActive(OverviewPanel, true);
    // Achievements and then milestone rewards are shown one after the other, while touch is still
    // off for the screen.
    if (AchievementManager* achievements = Managers::Achievement()) {
        engine::Routine shown = achievements->ShowCompletedAchievements();
        co_yield std::move(shown);
    }
    if (IHomeEventNews* news = Managers::Events()) {
        engine::Routine milestones = news->ShowCompleteMilestoneRewards(0, false);
        co_yield std::move(milestones);
    }
    // The flag and touch are set before the broadcast, so listeners to SCENE_READY find a screen
    // that is usable.
    initialized_ = true;
    Touch(true);
    Messenger::Broadcast("SCENE_READY");
}

void FrippleBossSceneController::Update() {
    if (timeLeft_ <= 0) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // The label is rewritten when a whole second is crossed, not on each frame. From 10.02 a step
    // of 0.05 gives 9.97 and redraws; the next, to 9.92, does not. The step past zero also counts
    // as a crossing, so the final state is drawn before Update stops.
    const bool redraw = std::floor(timeLeft_ - dt) < std::floor(timeLeft_);
    timeLeft_ -= dt;
    if (redraw) DrawTimeLeft();
}

void FrippleBossSceneController::DrawTimeLeft() {
    if (!event_ || !TimeLeftLabel) return;
    // Rounds instead of truncating: just after the crossing to 9.97 the label should read 10,
    // where truncation would give 9.
    ScreenUtil::ShowCountdown(TimeLeftLabel.get(), static_cast<std::int64_t>(std::nearbyint(timeLeft_)),
                              LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
}

void FrippleBossSceneController::DrawLevel() {
    if (LevelLabel) LevelLabel->SetText(LocalizationUtil::LocalizeUI("Level:") + " " + std::to_string(currentLevel_));
    // The chosen level counts from 1 and the reward list from 0, so level 1 shows entry 0.
    if (BattleRewards) BattleRewards->UpdateLevel(currentLevel_ - 1);
}

void FrippleBossSceneController::PreviousLevel() {
    if (!event_) return;
    // Steps first and restores on overshoot, so at level 1 nothing is saved or redrawn.
    if (--currentLevel_ < 1) {
        currentLevel_ = 1;
        return;
    }
    engine::PlayerPrefs::SetInt(LevelKey(event_->EventID), currentLevel_);
    DrawLevel();
}

void FrippleBossSceneController::NextLevel() {
    if (!event_ || !event_->ChallengeData) return;
    const int highest = event_->ChallengeData->Level;
    if (++currentLevel_ > highest) {
        currentLevel_ = highest;
        return;
    }
    // The highest level is saved as 0 and others as their number: with 7 as the highest, stepping
    // from 5 to 6 saves 6 and from 6 to 7 saves 0.
    engine::PlayerPrefs::SetInt(LevelKey(event_->EventID), currentLevel_ == highest ? 0 : currentLevel_);
    DrawLevel();
}

void FrippleBossSceneController::Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
}

// Starts the battle directly, or first shows the challenge's speech if it has lines and has not
// been displayed yet. Hiding the speech popup is then what starts the battle.
void FrippleBossSceneController::OnFightButtonPressed() {
    if (!event_ || !event_->ChallengeData) return;
    if (!challengefight::CanStart(*event_, "battle")) return;
    const ServiceChallengeData& challenge = *event_->ChallengeData;
    ChallengeManager* challenges = Managers::Challenge();
    const auto& speech = challenge.Speech();
    if ((challenges && challenges->HasDisplayedDialog(challenge.ChallengeID)) || !speech || speech->Lines.empty()) {
        StartBattle();
        return;
    }
    // Marked before the popup is loaded, so a popup that cannot be loaded also counts as displayed
    // and the battle starts without it.
    if (challenges) challenges->SetDisplayedDialog(challenge.ChallengeID);
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<CharacterSpeechPopup>() : nullptr;
    if (!popup) {
        StartBattle();
        return;
    }
    popup->Init(speech->Lines, false);
    const engine::LifetimeWatch alive = Watch();
    popup->OnHideEvent.push_back([this, alive](Popup&) {
        // The callback holds a raw this, and the popup may be hidden after the screen has gone;
        // the watch is tested before the member call.
        if (alive.Alive()) StartBattle();
    });
    popup->Show();
}

void FrippleBossSceneController::StartBattle() {
    ChallengeManager* challenges = Managers::Challenge();
    if (!challenges || !event_ || !event_->ChallengeData) return;
    // Touch stays off while the request is out. Each way back to this screen has to turn it on
    // again: a refused reply does so in the callback, an unsent request at the end of this method.
    Touch(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...", "Loading..."),
                                 {}, [](Popup&) {
                                     if (PopupManager* all = Managers::Popup()) all->HideAllPopups(true);
                                 })
               : nullptr);
    const engine::LifetimeWatch alive = Watch();
    const bool sent = challenges->StartChallenge(
        event_->ChallengeData->ChallengeID, currentLevel_,
        std::function<void(StartChallengeResponse&)>([this, alive, loading](StartChallengeResponse& reply) {
            if (loading) loading->Hide();
            const bool ok = reply.Response && reply.Response->Result;
            if (ok) {
                // Touch is left off on success because the screen is about to be replaced by
                // combat.
                if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
                return;
            }
            // Comes before the lifetime check because Touch goes through the screen manager and
            // needs nothing from this object, while the message below does.
            Touch(true);
            if (!alive.Alive()) return;
            const std::string text = reply.Response ? reply.Response->ResultMessage() : std::string();
            if (!text.empty()) Message(text);
        }));
    // When the request was not sent, the loading popup and the touch lock are undone here.
    if (sent) return;
    if (loading) loading->Hide();
    Touch(true);
}

void FrippleBossSceneController::OnRewardsButtonPressed() {
    if (!event_) return;
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<EventInfoPopup>() : nullptr;
    if (!popup) return;
    popup->setOnHide([](Popup&) { Touch(true); });
    popup->InitRewardTiersOnly(event_);
    popup->SelectTab(EventInfoPopup::PopupTabs::Rewards);
    popup->Show();
}

// Switches the panels at once and lets the reply fill them in later. Each press asks again, and a
// failed reply changes nothing on the panel.
void FrippleBossSceneController::OnRankingsButtonPressed() {
    if (event_) {
        if (LTEManager* events = Managers::Events()) {
            const engine::Handle<FrippleBossSceneController> self(this);
            events->GetEventRankings(event_->EventID, [self](GetRankingsResponse& reply) {
                if (!self || !reply.Response || !reply.Response->Result) return;
                SetActive(self->RankingsLoading, false);
                SetActive(self->RankingsContainer, true);
                SetActive(self->PlayerRankEntry, true);
                self->rankings_ = reply.Rankings;
                if (self->rankings_.empty()) {
                    SetActive(self->RankingsEmptyLabel, true);
                } else {
                    SetActive(self->RankingsEmptyLabel, false);
                    // Draws the page last looked at, so reopening the panel does not jump back to
                    // the first one.
                    self->DrawRankingsPage(self->currentRankingsPage_);
                }
                if (self->PlayerRankEntry) {
                    // The holder is emptied first because each successful reply makes a new row;
                    // otherwise the rows would pile up.
                    for (engine::GameObject* child : self->PlayerRankEntry->Children()) engine::Destroy(child);
                    EventInfoPopup::RowSpec spec;
                    spec.kind = EventInfoPopup::RowKind::Player;
                    spec.event = self->event_.get();
                    EventInfoPopup::MakeRow(*self->PlayerRankEntry, spec);
                }
            });
        }
    }
    SetActive(OverviewPanel, false);
    SetActive(RankingsPanel, true);
}

// Rebuilds the rows from the stored rankings without asking the server. The element count it
// leaves behind is what the down button uses to decide whether there may be another page.
void FrippleBossSceneController::DrawRankingsPage(int page) {
    currentRankingsPage_ = page;
    currentRankingsPageElementCount_ = 0;
    if (!RankingsContainer) return;
    for (engine::GameObject* child : RankingsContainer->gameObject().Children()) engine::Destroy(child);
    RankingsContainer->Clear();
    const PlayerManager* player = Managers::Player();
    const int own = player ? player->UserID() : 0;
    // Page 2 starts at index 12 and covers up to 17. A negative page is read as the first one.
    const std::size_t first = static_cast<std::size_t>(std::max(page, 0)) * NUM_RANKINGS_PER_PAGE;
    for (std::size_t i = first; i < rankings_.size() && i < first + NUM_RANKINGS_PER_PAGE; ++i) {
        EventInfoPopup::RowSpec spec;
        spec.row = &rankings_[i];
        spec.event = event_.get();
        spec.isPlayer = rankings_[i].UserId == own;
        engine::GameObject* row = EventInfoPopup::MakeRow(RankingsContainer->gameObject(), spec);
        // Stopping here leaves the count below a full page, which also keeps the down button from
        // moving on.
        if (!row) break;
        RankingsContainer->AddFixedSize(*row, {9.0f, 0.62f});
        ++currentRankingsPageElementCount_;
    }
}

void FrippleBossSceneController::OnRankingsDownPressed() {
    const int end = currentRankingsPage_ * NUM_RANKINGS_PER_PAGE + NUM_RANKINGS_PER_PAGE;
    // Moves on from a full page that does not end exactly at the last row. With 12 rows, page 0
    // ends at 6 and may advance; page 1 ends at 12 and may not. With 7 rows, page 1 holds one row
    // and stops there.
    if (currentRankingsPageElementCount_ != NUM_RANKINGS_PER_PAGE || static_cast<int>(rankings_.size()) == end)
        return;
    DrawRankingsPage(currentRankingsPage_ + 1);
}

void FrippleBossSceneController::OnRankingsUpPressed() {
    // On the first page this redraws page 0.
    DrawRankingsPage(std::max(currentRankingsPage_ - 1, 0));
}

// Switches panels and leaves the rankings and their page in place for the next visit.
void FrippleBossSceneController::OnOverviewButtonPressed() {
    SetActive(OverviewPanel, true);
    SetActive(RankingsPanel, false);
}

void FrippleBossSceneController::GoBack() {
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)["SHOW_CHALLENGES"] = "";
    screens->NavigateTo(TScreen::Home, params, false, false);
}
