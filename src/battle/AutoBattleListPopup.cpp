// The auto-battle list popup: its VIP gate, the rows it builds from the running challenges, the
// arena and the adventure, the refresh of ended events, and the run over every row.
#include "battle/AutoBattleListPopup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/AutoBattleList.h"
#include "battle/AutoBattleListNeighbours.h"
#include "battle/AutoBattleNeighbours.h"
#include "battle/BattleResultsPopup.h"
#include "battle/CombatNeighbours.h"
#include "battle/MultiAutoBattleNeighbours.h"
#include "core/AbstractManagers.h"
#include "core/CoroutineUtil.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/StringFormat.h"
#include "net/TimeManager.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceVIPUserData.h"
#include "state/PlayerManager.h"
#include "ui/BadgeNeighbours.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

// Economy challenges score outside battles: they have nothing to auto-battle.
constexpr int kEconomyChallenge = 8;

// Game time in seconds. Without a clock it is 0, so an event with a positive EndTime counts as
// still running.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// Switches the automatic showing of completed quests off for the run and puts it back as it was
// on every way out, the run's object being destroyed included.
class QuestShowingHeld {
  public:
    QuestShowingHeld() {
        ICombatQuests* quests = ICombatQuests::Current();
        // With no quest manager held_ stays false and PutBack has nothing to restore.
        if (!quests) return;
        was_ = quests->AutoShowCompleted();
        held_ = true;
        quests->SetAutoShowCompleted(false);
    }
    QuestShowingHeld(const QuestShowingHeld&) = delete;
    QuestShowingHeld& operator=(const QuestShowingHeld&) = delete;
    ~QuestShowingHeld() { PutBack(); }

    void PutBack() {
        if (!held_) return;
        // Cleared first, so the run's own PutBack and the destructor's later one restore the
        // setting only once.
        held_ = false;
        // Looked up again because the run spans many frames and the manager may have changed
        // meanwhile.
        ICombatQuests* quests = ICombatQuests::Current();
        if (quests && quests->AutoShowCompleted() != was_) quests->SetAutoShowCompleted(was_);
    }

  private:
    bool was_ = false;
    bool held_ = false;
};

// Hides the loading popup when the refresh ends, cancelled ones included.
class LoadingShown {
  public:
    explicit LoadingShown(LoadingPopup* popup) : popup_(popup) {}
    LoadingShown(const LoadingShown&) = delete;
    LoadingShown& operator=(const LoadingShown&) = delete;
    ~LoadingShown() { Hide(); }

    void Hide() {
        PopupManager* popups = Managers::Popup();
        if (popup_ && popups) popups->Hide(popup_.get());
        // Emptied so that the destructor, after an explicit Hide, does not hide the popup a second
        // time.
        popup_ = engine::Handle<LoadingPopup>{};
    }

  private:
    engine::Handle<LoadingPopup> popup_;
};

}  // namespace

int AutoBattleListPopup::RequiredVIPRank() {
    const auto config = Config();
    return config ? config->MultiAutoBattleVIPLevel : 5;
}

// Needs an active VIP as well as the rank: with 5 required, an active rank 5 passes while an
// inactive rank 7 does not.
bool AutoBattleListPopup::HasRequiredVIPRank() {
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    return vip && vip->Active && vip->Rank >= RequiredVIPRank();
}

void AutoBattleListPopup::Awake() {
    const std::string text =
        StringFormat::Format(LocalizationUtil::LocalizeUI("VIP {0}", "unlock_lvl_val"), RequiredVIPRank());
    for (const auto& label : UnlockTexts)
        if (label) label->SetText(text);
    if (ConfirmButton) ConfirmButton->onClick.AddListener(*this, [this](engine::Vector2) { OnConfirm(); });
    if (UnlockButton) UnlockButton->onClick.AddListener(*this, [this](engine::Vector2) { OnUnlock(); });
}

// The gate is applied on each enabling, so a rank gained while the popup was closed counts at the
// next opening.
void AutoBattleListPopup::OnEnable() {
    Popup::OnEnable();
    ApplyGate();
}

void AutoBattleListPopup::ApplyGate() {
    const bool allowed = HasRequiredVIPRank();
    if (ConfirmButton) ConfirmButton->gameObject().SetActive(allowed);
    if (UnlockButton) UnlockButton->gameObject().SetActive(!allowed);
}

AutoBattleListPopup& AutoBattleListPopup::Init() {
    Popup::Init();
    Refresh();
    return *this;
}

// An active VIP only lacks rank and gets a message. Anyone else is offered the store item named in
// the configuration; when the item ID is 0 or the catalog does not have it, the press does
// nothing.
void AutoBattleListPopup::OnUnlock() {
    PopupManager* popups = Managers::Popup();
    const int rank = RequiredVIPRank();
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    if (vip && vip->Active) {
        if (popups)
            popups->Message(StringFormat::Format(
                LocalizationUtil::LocalizeMessage("Reach VIP {0} to auto-battle every mode at once.",
                                                  "autobattle_lvl_req"),
                rank));
        return;
    }
    const auto config = Config();
    const int itemID = config && config->VIP() ? config->VIP()->DeepLinkStoreItemID : 0;
    const IStoreCatalog* catalog = IStoreCatalog::Current();
    auto item = catalog && itemID > 0 ? catalog->GetStoreItemByID(itemID) : nullptr;
    if (!item) return;
    const std::string description = StringFormat::Format(
        LocalizationUtil::LocalizeMessage("Become a VIP and reach VIP {0} to auto-battle every mode at once.",
                                          "autobattle_unlock_desc_val"),
        rank);
    if (Popup* sale = AutoBattleListStore::LoadSaleItemPopup(
            std::move(item), StoreNavigationData{kNavigationElement, "", -1}, description))
        sale->Show();
}

// Starts a refresh of the events at most once per event ID and end time, and tells whether it did.
// This keeps Refresh and RefreshEvents from calling each other forever when the server still
// returns the same ended event. For example, event 12 ending at 1000 is refreshed once; if it
// comes back ending at 2000, it may be refreshed again after that.
bool AutoBattleListPopup::RefreshEventsFor(const ServiceEventData& event) {
    if (!refreshedStale_.insert({event.EventID, event.EndTime}).second) return false;
    engine::Forget(RefreshEvents());
    return true;
}

void AutoBattleListPopup::Refresh() {
    // Filling the list now would rebind rows the run is still going through. The run ends with a
    // Refresh of its own.
    if (running_) {
        refreshAfterRun_ = true;
        return;
    }
    const std::int64_t now = Now();
    const IAutoBattleEvents* events = IAutoBattleEvents::Current();
    // When a refresh starts, the list is left as it is, because RefreshEvents calls Refresh again
    // once the new events are in. A season already refreshed for falls through, so the other rows
    // still get built.
    if (const auto season = events ? events->CurrentSFCSeasonEvent() : nullptr;
        season && season->EndTime < now && RefreshEventsFor(*season))
        return;

    std::vector<AutoBattleEntry::Data> rows;
    const IChallengeBadges* challenges = IChallengeBadges::Current();
    const auto challengeEvents = challenges ? challenges->GetChallengeEvents()
                                            : std::vector<std::shared_ptr<const ServiceEventData>>{};
    for (const auto& event : challengeEvents) {
        if (!event || !event->ChallengeData) continue;
        if (event->ChallengeData->Type == kEconomyChallenge || event->ChallengeData->Locked) continue;
        // An event ending exactly now still gets a row. One that has ended gets none, and only a
        // cycling one can start a refresh.
        if (event->EndTime >= now) {
            rows.emplace_back().InitForEvent(event);
            continue;
        }
        // A cycling challenge has moved on to its next cycle on the server.
        if (event->IsCycling && RefreshEventsFor(*event)) return;
    }
    rows.emplace_back().InitForArena();
    rows.emplace_back().InitForAdventure();
    // Rows with energy go first and both groups keep their order: energies 0, 3, 0, 5 become 3, 5,
    // 0, 0. The run follows the list, so this is also the order of play.
    std::stable_partition(rows.begin(), rows.end(),
                          [](const AutoBattleEntry::Data& row) { return row.EnergyAvailable() > 0; });

    if (!List) return;
    List->Populate(rows);
    PlaceRows();
    for (AutoBattleEntry* row : List->Entries()) {
        // A reused view keeps its listener of the last fill.
        row->OnNeedsRefreshing.RemoveListeners(*this);
        // The listener holds a handle, so a row that has gone can be told from a live one.
        row->OnNeedsRefreshing.AddListener(
            *this, [this, handle = engine::Handle<AutoBattleEntry>(row)] { OnRowNeedsRefreshing(handle); });
    }
}

void AutoBattleListPopup::OnRowNeedsRefreshing(const engine::Handle<AutoBattleEntry>& row) {
    // A row whose ended event the events were already refreshed for would ask again on every fill.
    if (row && row->EventData() && row->EventData()->EndTime < Now() &&
        refreshedStale_.count({row->EventData()->EventID, row->EventData()->EndTime}) > 0)
        return;
    // Reached for rows without an event, such as the adventure, and for events still running,
    // where returned energy can change the order of the rows.
    Refresh();
}

// Updates the events behind a loading popup, then refills the list once this popup is visible. The
// token is tied to this object's destruction, so the waits do not outlast the popup.
engine::Task<void> AutoBattleListPopup::RefreshEvents() {
    const engine::CancellationToken token = destroyCancellationToken();
    PopupManager* popups = Managers::Popup();
    LoadingShown loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Refreshing"), {}, {}, false, false, 100.0f)
               : nullptr);
    if (IAutoBattleListEvents* events = IAutoBattleListEvents::Current()) {
        engine::Task<void> update = events->UpdateCyclingChallenges(token);
        co_await update;
    }
    // Hidden by hand, as otherwise the loading popup would stay up through the wait below.
    loading.Hide();
    // The popup may be destroyed during the wait, so it is reached through a handle from here on.
    const engine::Handle<AutoBattleListPopup> self(this);
    const auto onScreen = [self] { return self && self->State == TState::Visible; };
    co_await engine::WaitUntil(onScreen, token);
    if (self) self->Refresh();
}

void AutoBattleListPopup::OnConfirm() {
    if (running_) return;
    // Set before the coroutine starts, so a second press cannot start another run.
    running_ = true;
    CoroutineUtil::StartCoroutineOwned(this, AutoBattle());
}

// Plays the rows one after another with the frame hidden, then shows the results row by row, and
// finally brings the frame back and refills the list. Results are held until all playing is over,
// so no results popup interrupts the battles.
engine::Routine AutoBattleListPopup::AutoBattle() {
    running_ = true;
    if (Frame) Frame->SetActive(false);
    QuestShowingHeld questShowing;
    std::vector<AutoBattleEntry::Result> results;
    // Handles, because a row can be destroyed while an earlier one is still playing.
    std::vector<engine::Handle<AutoBattleEntry>> rows;
    for (AutoBattleEntry* row : Rows()) rows.emplace_back(row);
    for (const auto& row : rows) {
        if (!row) continue;
        bool failed = false;
        // The references stay valid because the run is awaited within this iteration. A row with
        // no battles chosen never calls back, so failed stays false and the next row follows.
        engine::Routine run = row->AutoBattle([&results, &failed](const AutoBattleEntry::Result& result) {
            failed = result.Failed;
            // The server credited the batches it won before it refused one.
            if (!result.CombatDataList.empty()) results.push_back(result);
        });
        co_yield std::move(run);
        // A refused batch also ends the run for the remaining rows; what was won so far is still
        // shown.
        if (failed) break;
    }
    // One results popup per row, holding one record per batch that returned one: 12 battles at 5
    // per call go out as 5, 5 and 2, giving up to three records.
    for (const AutoBattleEntry::Result& result : results) {
        BattleResultsPopup::CombatDataList battles(result.CombatDataList.begin(),
                                                   result.CombatDataList.end());
        engine::Routine shown = BattleResultsPopup::ShowAutoBattleResults(
            battles, result.PointsIconPrefabData, result.ChallengeData);
        co_yield std::move(shown);
        // The list is moved only here, since the results popup before it still needed it.
        engine::Routine crate = BattleResultsPopup::PromptAdCrate(std::move(battles));
        co_yield std::move(crate);
    }
    // Restored before the wait below and not at the end of the coroutine, so quests are not held
    // back while the popup is off screen.
    questShowing.PutBack();
    if (Frame) Frame->SetActive(true);
    while (State != TState::Visible) co_yield nullptr;
    // Must be cleared before Refresh, which returns at once while a run is on.
    running_ = false;
    refreshAfterRun_ = false;
    Refresh();
}

// Empty when no list is wired, so a run then plays nothing and goes straight to its closing steps.
std::vector<AutoBattleEntry*> AutoBattleListPopup::Rows() const {
    return List ? List->Entries() : std::vector<AutoBattleEntry*>{};
}
