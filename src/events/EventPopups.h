#pragma once
// The event news popup: the running and upcoming events and challenges as rows, open and running
// ones first, with the battleground effects in force on a strip; and the challenge store with a
// bar per challenge currency. A challenge picked from it is reported; the boss challenge opens its
// screen; any other event is gone to.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiToggleGroup.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class BaseEventEntry;
class BattlegroundEffectStripView;
class ChallengeCurrencyBar;
class ServiceCombatBattlegroundEffectData;
class ServiceEventData;
class ServiceStoreItemData;

class EventNewsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventNewsPopup";
    static constexpr const char* kChallengeBanner = "Prefabs/Events/ChallengeBanner";
    static constexpr const char* kEventBanner = "Prefabs/Events/EventBanner";
    // Rows stand in lines of kRowsPerLine under Container, the lines one below the other.
    static constexpr engine::Vector2 kRowSize{1.95f, 2.25f};
    static constexpr int kRowsPerLine = 7;
    static constexpr float kLineWidth = 14.2f;
    static constexpr engine::Vector2 kStoreItemSize{3.1f, 4.7f};
    using EventPtr = std::shared_ptr<ServiceEventData>;
    using EffectPtr = std::shared_ptr<ServiceCombatBattlegroundEffectData>;

    engine::Handle<engine::ScrollArea> Scroller;
    engine::Handle<engine::LayoutContainer> Container;
    engine::Handle<BattlegroundEffectStripView> currentBGEs;
    engine::Handle<engine::GameObject> currentBGEsTimeTransform;
    engine::Handle<engine::Label> currentBGEsTimeText;
    engine::Handle<engine::GameObject> noEventsMessage;
    engine::Handle<engine::GameObject> noStoreItemsMessage;
    engine::Handle<engine::ScrollArea> storeScroller;
    engine::Handle<engine::LayoutContainer> storeContainer;
    std::vector<engine::Handle<ChallengeCurrencyBar>> currencyBars;
    engine::Handle<engine::ToggleGroup> tabs;
    engine::Handle<engine::GameObject> eventsPanel;
    engine::Handle<engine::GameObject> storePanel;

    // Raised with an unlocked challenge other than the boss challenge when its row is tapped.
    std::function<void(EventPtr)> OnChallengeSelected;

    using Popup::Init;
    EventNewsPopup& Init() override;
    void OnShow() override;
    void OnDestroy() override;
    void Update() override;

    // Tab 0 the events, tab 1 the challenge store.
    void OnTabChange();
    void SelectTab(int tab);
    engine::Task<void> RefreshEvents();
    void ReloadStore();
    void OnRowTapped(const EventPtr& event, const engine::Handle<BaseEventEntry>& row);

    // The list before the rows: started upcoming events, the rest by start, the challenges, then
    // the island's events, each once; then unlocked before locked, running before ended, by end.
    static std::vector<EventPtr> SortedNews(const std::vector<EventPtr>& upcoming,
                                            const std::vector<EventPtr>& challenges,
                                            const std::vector<EventPtr>& islandEvents, std::int64_t now);

    const std::vector<EventPtr>& newsItems() const { return newsItems_; }
    std::vector<BaseEventEntry*> rows() const;
    const std::vector<EffectPtr>& bgeList() const { return bgeList_; }
    const EventPtr& bgeEventData() const { return bgeEventData_; }
    std::int64_t currentBgeEndTime() const { return currentBgeEndTime_; }
    bool mustRefresh() const { return mustRefresh_; }
    const StoreNavigationData& navigation() const { return navigation_; }
    // Distinct cost items of the challenge store, in first-seen order.
    const std::vector<int>& costItems() const { return costItems_; }

    static void RegisterTemplate();

  private:
    void Refresh();
    void DrawBgeTime();
    void ClearRows();
    // The line the next row goes on: the last one while it has room, else a new one.
    engine::GameObject* NextLine();

    StoreNavigationData navigation_;
    std::vector<EventPtr> newsItems_;
    std::vector<engine::Handle<BaseEventEntry>> bannersList_;
    EventPtr bgeEventData_;
    std::vector<EffectPtr> bgeList_;
    std::int64_t currentBgeEndTime_ = 0;
    float bgeRefreshTime_ = 0;
    bool mustRefresh_ = false;
    // An ended cycling event is refreshed once per showing, however it stands afterwards.
    bool cyclingRefreshed_ = false;
    // Set while this popup waits in the queue to come back from under "Refreshing".
    bool cycleReturnPending_ = false;
    std::vector<int> costItems_;
    bool storeSubscribed_ = false;
    // Upcoming events (id, start) whose start the player data was already refreshed for: a server
    // that still lists one as upcoming would otherwise keep the popup refreshing for good.
    std::set<std::pair<int, std::int64_t>> refreshedStarts_;
};
