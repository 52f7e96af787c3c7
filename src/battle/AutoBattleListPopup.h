#pragma once
// The list of every source a player of high enough VIP rank can auto-battle at once: one row per
// running event challenge, the arena and the adventure mission. One confirm runs the rows one
// after the other, then presents each row's results and ad crate, and rebuilds the list.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "battle/AutoBattleEntry.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class AutoBattleList;
class ServiceEventData;

class AutoBattleListPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AutoBattleListPopup";
    static constexpr const char* kNavigationElement = "auto_battle_list_popup";

    // Hidden while a run is in progress.
    engine::Handle<engine::GameObject> Frame;
    // Each names the VIP rank needed.
    std::vector<engine::Handle<engine::Label>> UnlockTexts;
    engine::Handle<AutoBattleList> List;
    // Exactly one of the two is shown.
    engine::Handle<engine::Button> ConfirmButton;
    engine::Handle<engine::Button> UnlockButton;

    // Builds the rows; returns the popup unshown.
    AutoBattleListPopup& Init() override;
    // Rebuilds the rows, or first brings ended cycling challenges and an ended season up to date.
    // While a run is in progress the rebuild waits for its end.
    void Refresh();
    // The shared "update" behind its loading popup, then, once this popup is on screen, Refresh.
    // Ends with the popup's object.
    engine::Task<void> RefreshEvents();
    // Every row in turn, then each result's history, rewards and ad crate, then the rebuild.
    engine::Routine AutoBattle();
    // The confirm button: the run, owned by the popup's object; nothing while one is in progress.
    void OnConfirm();
    // The unlock button: the VIP level needed, or the VIP store offer.
    void OnUnlock();

    // An active VIP record of at least the configured rank.
    static bool HasRequiredVIPRank();
    static int RequiredVIPRank();
    bool RunInProgress() const { return running_; }
    std::vector<AutoBattleEntry*> Rows() const;

    void Awake() override;
    void OnEnable() override;

    static void RegisterTemplate();

  private:
    using StaleKey = std::pair<int, std::int64_t>;
    void ApplyGate();
    // Refreshes the events once for this ended event; false when that was already done for it.
    bool RefreshEventsFor(const ServiceEventData& event);
    void OnRowNeedsRefreshing(const engine::Handle<AutoBattleEntry>& row);
    void PlaceRows();

    bool running_ = false;
    bool refreshAfterRun_ = false;
    // Ended events (id, end) the events were already refreshed for: a server that still lists them
    // as ended after the update does not set off another.
    std::set<StaleKey> refreshedStale_;
};
