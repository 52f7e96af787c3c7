/*
 * Runs the event news popup: a list of event rows, a strip of running battleground effects and the
 * challenge store. Each showing starts RefreshEvents, which sorts the events, builds rows in lines
 * and fills the strip; ReloadStore rebuilds the store separately, on Init and whenever the store
 * reports new items. When an event has started since the last load, a row or the rebuild sets
 * mustRefresh_, and the next Update hides the popup, reloads the player and shows it again. Two
 * records, refreshedStarts_ and cyclingRefreshed_, keep these reloads from repeating endlessly.
 */
#include "events/EventPopups.h"

#include <algorithm>

#include "battle/BoardBadges.h"
#include "battle/CombatManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "events/ChallengeBars.h"
#include "events/EventEntries.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/ShopItemView.h"
#include "store/StoreManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Gives 0 when there is no clock, so events with a positive start time then count as not started.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Compares pointers, not event ids: two separate objects for the same event count as different.
bool Contains(const std::vector<EventNewsPopup::EventPtr>& list, const EventNewsPopup::EventPtr& event) {
    return std::find(list.begin(), list.end(), event) != list.end();
}

bool IsLockedChallenge(const ServiceEventData& event) {
    return event.ChallengeData && event.ChallengeData->Locked;
}

// Hides the loading popup it holds when it goes, so a refresh that ends early (cancelled or
// failed) never leaves "Refreshing" on screen.
class LoadingShown {
  public:
    explicit LoadingShown(LoadingPopup* popup) : popup_(popup) {}
    // Copying is forbidden because each copy would hide the loading popup when it goes, the first
    // of them too early.
    LoadingShown(const LoadingShown&) = delete;
    LoadingShown& operator=(const LoadingShown&) = delete;
    ~LoadingShown() { Hide(); }
    // Clears the handle after hiding, so the destructor does nothing when Hide was already called
    // by hand.
    void Hide() {
        PopupManager* popups = Managers::Popup();
        if (popup_ && popups) popups->Hide(popup_.get());
        popup_ = engine::Handle<LoadingPopup>{};
    }

  private:
    engine::Handle<LoadingPopup> popup_;
};

void Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
}

}  // namespace

EventNewsPopup& EventNewsPopup::Init() {
    Popup::Init();
    navigation_ = StoreNavigationData("event_news_popup", "", -1);
    // Init may run more than once; the flag keeps a second run from adding the listeners again,
    // which would rebuild the store and show the effect message twice. The store itself is
    // reloaded on each run.
    if (!storeSubscribed_) {
        storeSubscribed_ = true;
        if (StoreManager* store = Managers::Store()) store->ItemsUpdated().AddListener(*this, [this] { ReloadStore(); });
        if (currentBGEs)
            currentBGEs->BgeClicked.AddListener(*this, [](const EffectPtr& effect) {
                if (effect) Message(effect->Description);
            });
    }
    ReloadStore();
    return *this;
}

void EventNewsPopup::OnShow() {
    // cyclingRefreshed_ allows one cycling update per showing. If it were cleared when the popup
    // returns from its own loading popup, a still ended cycling event would start the update
    // again, without end.
    Popup::OnShow();
    // Coming back from under its own "Refreshing" is the same showing, not a new one.
    if (!cycleReturnPending_) cyclingRefreshed_ = false;
    cycleReturnPending_ = false;
    engine::Forget(RefreshEvents());
    OnTabChange();
}

void EventNewsPopup::OnDestroy() {
    ClearRows();
    Popup::OnDestroy();
}

void EventNewsPopup::SelectTab(int tab) {
    // The selection is made with false and OnTabChange is called directly, so the panels are
    // brought in line even if the tab was already selected.
    if (tabs) tabs->Select(tab, false);
    OnTabChange();
}

void EventNewsPopup::OnTabChange() {
    const bool store = tabs && tabs->selectedIndex() == 1;
    if (eventsPanel) eventsPanel->SetActive(!store);
    if (storePanel) storePanel->SetActive(store);
}

std::vector<BaseEventEntry*> EventNewsPopup::rows() const {
    std::vector<BaseEventEntry*> out;
    for (const auto& row : bannersList_)
        if (row) out.push_back(row.get());
    return out;
}

// Destroys the rows first and then the lines that held them. Both bannersList_ and the container's
// items must end empty, because NextLine works out from them whether a line still has room.
void EventNewsPopup::ClearRows() {
    for (const auto& row : bannersList_)
        if (row) engine::Destroy(&row->gameObject());
    bannersList_.clear();
    if (!Container) return;
    for (engine::GameObject* line : Container->gameObject().Children()) engine::Destroy(line);
    Container->Clear();
}

// Returns the line for the next row: the last one while it has room, otherwise a new one. It
// relies on the number of rows already in bannersList_, so each row must be pushed there before
// the next call. With five rows per line, the sixth row (count 5, 5 % 5 = 0) would open Line2.
engine::GameObject* EventNewsPopup::NextLine() {
    if (!Container) return nullptr;
    const std::vector<engine::LayoutContainer::Item> lines = Container->items();
    if (!lines.empty() && bannersList_.size() % kRowsPerLine != 0) return lines.back().object.get();
    engine::GameObject& line =
        engine::GameObject::Create("Line" + std::to_string(lines.size() + 1), &Container->gameObject());
    auto& layout = line.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    layout.SetSize({kLineWidth, kRowSize.y});
    layout.spacing = 0.08f;
    Container->AddFixedSize(line, {kLineWidth, kRowSize.y});
    return &line;
}

// Merges the three sources into one order: unlocked before locked, running before ended, then the
// earliest end first. With now = 100, an unlocked event ending at 200 comes first, an unlocked one
// that ended at 90 second, and a locked one ending at 150 last.
std::vector<EventNewsPopup::EventPtr> EventNewsPopup::SortedNews(const std::vector<EventPtr>& upcoming,
                                                                 const std::vector<EventPtr>& challenges,
                                                                 const std::vector<EventPtr>& islandEvents,
                                                                 std::int64_t now) {
    std::vector<EventPtr> list;
    std::vector<EventPtr> notStarted;
    for (const EventPtr& event : upcoming) {
        if (!event) continue;
        (event->StartTime <= now ? list : notStarted).push_back(event);
    }
    // The final sort is stable, so this order by start time still decides between events that tie
    // on lock, end state and end time.
    std::stable_sort(notStarted.begin(), notStarted.end(),
                     [](const EventPtr& a, const EventPtr& b) { return a->StartTime < b->StartTime; });
    list.insert(list.end(), notStarted.begin(), notStarted.end());
    for (const auto* source : {&challenges, &islandEvents})
        for (const EventPtr& event : *source)
            if (event && !Contains(list, event)) list.push_back(event);
    std::stable_sort(list.begin(), list.end(), [now](const EventPtr& a, const EventPtr& b) {
        const bool lockedA = IsLockedChallenge(*a), lockedB = IsLockedChallenge(*b);
        if (lockedA != lockedB) return !lockedA;
        // The comparison is strict: an event whose end time equals now still counts as running.
        const bool endedA = a->EndTime < now, endedB = b->EndTime < now;
        if (endedA != endedB) return !endedA;
        return a->EndTime < b->EndTime;
    });
    return list;
}

engine::Task<void> EventNewsPopup::RefreshEvents() {
    const engine::CancellationToken token = destroyCancellationToken();
    // Clearing comes before the manager check, so without an event manager the list is left empty
    // and not stale.
    ClearRows();
    LTEManager* events = Managers::Events();
    if (!events) co_return;
    const std::int64_t now = Now();
    for (const EventPtr& event : events->UpcomingEvents()) {
        // A start that has passed and is not yet recorded means the loaded data is older than the
        // event. The rebuild stops and leaves the reload to Update. The key includes the start
        // time, so the same event id starting again later causes another reload.
        if (event && event->StartTime < now && refreshedStarts_.count({event->EventID, event->StartTime}) == 0) {
            mustRefresh_ = true;
            co_return;
        }
    }
    newsItems_ = events->GetEventIslandEvents();
    const std::vector<EventPtr> sorted =
        SortedNews(events->UpcomingEvents(), events->ChallengeEvents(), newsItems_, now);
    bgeList_.clear();
    bgeEventData_ = nullptr;
    const CombatManager* combat = Managers::Combat();
    for (const EventPtr& event : sorted) {
        // A running effect goes into the strip and gets no row; one that has not started falls
        // through and is listed like other events. With several, the last in sorted order supplies
        // the countdown's end time.
        if (event->BGE && event->StartTime <= now) {
            auto effect = combat ? combat->GetBattlegroundEffect(event->BGE->EffectID) : nullptr;
            bgeList_.push_back(effect ? std::const_pointer_cast<ServiceCombatBattlegroundEffectData>(effect)
                                      : event->BGE);
            bgeEventData_ = event;
            continue;
        }
        if (event->IsCycling && event->EndTime < now && !cyclingRefreshed_) {
            cyclingRefreshed_ = true;
            // Rows made earlier in this loop are removed, since the update replaces the data and
            // the list is built anew afterwards.
            ClearRows();
            PopupManager* popups = Managers::Popup();
            LoadingShown loading(
                popups ? popups->Loading(LocalizationUtil::LocalizeUI("Refreshing"), {}, {}, false, false, 100.0f)
                       : nullptr);
            engine::Task<void> update = events->UpdateCyclingChallenges(token);
            // The loading guard is a local of the coroutine, so it stays alive across the wait and
            // hides the popup however the coroutine ends.
            co_await update;
            // "Refreshing" does not stack: it put this popup back in the queue, and its hide
            // shows it again, which rebuilds the list.
            cycleReturnPending_ = State != TState::Visible && Managers::Popup() &&
                                  Managers::Popup()->IsQueued(this);
            // cycleReturnPending_ has to be set before this call, because hiding can show this
            // popup again at once, and OnShow reads the flag.
            loading.Hide();
            // If the popup is not waiting in the queue, no OnShow will follow, so the rebuild has
            // to be started here.
            if (!cycleReturnPending_) engine::Forget(RefreshEvents());
            co_return;
        }
        const bool challenge = event->ChallengeData != nullptr;
        engine::GameObject* line = NextLine();
        engine::GameObject* object = engine::Templates::Instantiate(challenge ? kChallengeBanner : kEventBanner, line);
        BaseEventEntry* row = object ? object->GetComponent<BaseEventEntry>() : nullptr;
        if (!row) {
            if (object) engine::Destroy(object);
            SLog::Manager::Warn("EventNewsPopup | no row for event " + std::to_string(event->EventID));
            continue;
        }
        row->Initialize(event, challenge);
        object->SetName("EventView" + std::to_string(event->EventID));
        const engine::Handle<BaseEventEntry> handle(row);
        const engine::LifetimeWatch alive = Watch();
        // The row may call back after the popup is gone, so the lifetime watch is checked before
        // this is used. The row is passed as a handle for the same reason.
        row->SetOnTap([this, alive, event, handle] {
            if (alive.Alive()) OnRowTapped(event, handle);
        });
        // Sets a flag instead of reloading on the spot: a reload destroys the rows, including the
        // one making this call.
        row->SetOnEventStart([this, alive] {
            if (alive.Alive()) mustRefresh_ = true;
        });
        if (auto* layout = line ? line->GetComponent<engine::LayoutContainer>() : nullptr)
            layout->AddFixedSize(*object, kRowSize);
        bannersList_.push_back(handle);
    }
    if (noEventsMessage) noEventsMessage->SetActive(bannersList_.empty());
    if (Container) {
        // The lines are laid out before the container that stacks them, and the scroll length is
        // read after both, so it reflects the finished height.
        for (const auto& item : Container->items())
            if (auto* line = item.object ? item.object->GetComponent<engine::LayoutContainer>() : nullptr) line->Refresh();
        Container->Refresh();
    }
    if (Scroller && Container) Scroller->SetContentLength(Container->innerHeight());
    if (bgeList_.empty()) {
        if (currentBGEsTimeTransform) currentBGEsTimeTransform->SetActive(false);
        if (currentBGEs) currentBGEs->gameObject().SetActive(false);
        co_return;
    }
    if (currentBGEs) {
        currentBGEs->gameObject().SetActive(true);
        currentBGEs->Init(bgeList_, BattlegroundEffectStripView::Anchor::Left, false);
        ScreenUtil::SetLayer(&currentBGEs->gameObject(), "Popups", true);
    }
    if (currentBGEsTimeTransform) currentBGEsTimeTransform->SetActive(true);
    // bgeEventData_ is set here whenever bgeList_ is not empty, as the loop fills the two
    // together. Drawing right away avoids an outdated countdown until the next one-second tick.
    currentBgeEndTime_ = bgeEventData_->EndTime;
    DrawBgeTime();
}

void EventNewsPopup::OnRowTapped(const EventPtr& event, const engine::Handle<BaseEventEntry>& row) {
    if (!event) return;
    if (event->Type != ServiceEventData::EVENT_TYPE_CHALLENGE) {
        if (LTEManager* events = Managers::Events()) events->GoToEvent(event->EventID, navigation_);
        return;
    }
    // The lock is checked before the boss case, so a locked boss challenge shows its message and
    // does not open the screen.
    if (IsLockedChallenge(*event)) {
        // If the row is gone or is no ChallengeEntry, the cast gives null and the general message
        // is used.
        const auto* entry = dynamic_cast<const ChallengeEntry*>(row.get());
        Message(entry ? entry->LockMessage() : std::string(ChallengeEntry::kUnavailable));
        return;
    }
    if (LTEManager::IsFrippleBossChallengeEvent(event.get())) {
        if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::FrippleBoss);
        return;
    }
    if (OnChallengeSelected) OnChallengeSelected(event);
}

void EventNewsPopup::Update() {
    Popup::Update();
    // The reload starts from here, outside the callbacks of rows and the running rebuild that ask
    // for it.
    if (mustRefresh_) Refresh();
    bgeRefreshTime_ += static_cast<float>(engine::Time::deltaTime());
    if (bgeRefreshTime_ >= 1.0f) {
        bgeRefreshTime_ = 0;
        DrawBgeTime();
    }
}

void EventNewsPopup::Refresh() {
    mustRefresh_ = false;
    const std::int64_t now = Now();
    // Records the started events before reloading, with the same strict comparison RefreshEvents
    // uses. Otherwise the rebuild after Show would find the same starts unrecorded and ask for
    // another reload.
    if (const LTEManager* events = Managers::Events())
        for (const EventPtr& event : events->UpcomingEvents())
            if (event && event->StartTime < now) refreshedStarts_.insert({event->EventID, event->StartTime});
    PopupManager* popups = Managers::Popup();
    PlayerManager* player = Managers::Player();
    if (!popups || !player) return;
    engine::Handle<LoadingPopup> loading(popups->Loading("", {}, {}, false, false, 100.0f));
    // The answer arrives through a callback, by which time either popup may be gone; the handles
    // are checked before use.
    const engine::Handle<EventNewsPopup> self(this);
    player->Refresh([self, loading](const VyxCore::Data::JSONObjectPtr&) {
        if (self) self->Show();
        PopupManager* all = Managers::Popup();
        if (loading && all) all->Hide(loading.get());
    });
    Hide();
}

void EventNewsPopup::DrawBgeTime() {
    if (!currentBGEsTimeText || bgeList_.empty()) return;
    // The remaining time is the end minus now: an end at 1000 with now at 940 gives 60 seconds.
    ScreenUtil::ShowCountdown(currentBGEsTimeText.get(), currentBgeEndTime_ - Now(),
                              LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
}

void EventNewsPopup::ReloadStore() {
    const StoreManager* store = Managers::Store();
    std::vector<std::shared_ptr<ServiceStoreItemData>> items;
    if (store) items = store->GetAllChallengeItems();
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    if (storeContainer) {
        for (engine::GameObject* child : storeContainer->gameObject().Children()) engine::Destroy(child);
        storeContainer->Clear();
    }
    costItems_.clear();
    // Builds the item views and collects the distinct cost items in order of first appearance.
    // Costs 7, 7, 9 give the list 7, 9, so the first currency bar shows 7 and the second 9.
    for (const auto& item : items) {
        if (!item) continue;
        if (std::find(costItems_.begin(), costItems_.end(), item->ItemCostID) == costItems_.end())
            costItems_.push_back(item->ItemCostID);
        // The store has one shop item view; an item without a description shows it empty.
        ShopItemView* view = ShopItemView::Instantiate<ShopItemView>(
            item, navigation_, storeContainer ? &storeContainer->gameObject() : nullptr);
        if (!view) continue;
        view->gameObject().SetName("ShopItem " + std::to_string(item->ItemID));
        if (storeContainer) storeContainer->AddFixedSize(view->gameObject(), kStoreItemSize);
    }
    if (storeContainer) storeContainer->Refresh();
    // The store scrolls sideways, so its content length is the width, read after Refresh has
    // placed the items.
    if (storeScroller && storeContainer) storeScroller->SetContentLength(storeContainer->innerWidth());
    if (noStoreItemsMessage) noStoreItemsMessage->SetActive(items.empty());
    // All bars are hidden first, so one used before a reload does not stay when fewer currencies
    // are needed. The loop below stops at the shorter list; currencies beyond the number of bars
    // get none.
    for (const auto& bar : currencyBars)
        if (bar) bar->gameObject().SetActive(false);
    for (std::size_t i = 0; i < currencyBars.size() && i < costItems_.size(); ++i) {
        if (!currencyBars[i]) continue;
        currencyBars[i]->gameObject().SetActive(true);
        currencyBars[i]->initialize(costItems_[i]);
    }
}
