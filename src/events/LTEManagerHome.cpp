// What the home scene asks of the events manager: its start-up routines, the events of the
// events island and whether the player has seen them, and the event popups.
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "events/EventInfoPopup.h"
#include "events/EventPopups.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// HasAnUnseenEvent reads the keys that SetDisplayedEvents writes; with another prefix, events
// already seen would count as unseen again.
constexpr const char* kSeenPrefix = "EventSeen_";

}  // namespace

// Null entries are left out too, which is why the loops below can use each event unchecked.
std::vector<LTEManager::EventPtr> LTEManager::GetEventIslandEvents() const {
    std::vector<EventPtr> events;
    for (const EventPtr& event : _activeEvents)
        if (event && !event->ExcludedFromEventIsland) events.push_back(event);
    return events;
}

// An event counts as seen only when its key holds 1; a missing key reads as 0. Event 42 is looked
// up under EventSeen_42.
bool LTEManager::HasAnUnseenEvent() const {
    for (const EventPtr& event : GetEventIslandEvents())
        if (engine::PlayerPrefs::GetInt(kSeenPrefix + std::to_string(event->EventID), 0) != 1) return true;
    return false;
}

bool LTEManager::IsFrippleBossChallengeEvent(const EventPtr& event) const {
    return IsFrippleBossChallengeEvent(event.get());
}

// False until the player's config is there, and again once SetDisplayedEvents has set the flag.
bool LTEManager::ShouldDisplayEvents() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return !_displayedEvents && config && config->DisplayEventPopup;
}

// Marks the island events listed at this moment, so an event that joins later still counts as
// unseen. Without a clock the stored time is 0.
void LTEManager::SetDisplayedEvents() {
    _displayedEvents = true;
    const TimeManager* clock = Managers::GameTime();
    engine::PlayerPrefs::SetString("last_event_popup_shown", std::to_string(clock ? clock->seconds() : 0));
    for (const EventPtr& event : GetEventIslandEvents())
        engine::PlayerPrefs::SetInt(kSeenPrefix + std::to_string(event->EventID), 1);
}

// Null when the popup cannot be loaded. Show is not called here; that is left to the caller.
Popup* LTEManager::LoadEventNewsPopup(std::function<void(EventPtr)> onChallengeSelected) {
    PopupManager* popups = Managers::Popup();
    EventNewsPopup* popup = popups ? popups->Load<EventNewsPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init();
    popup->OnChallengeSelected = std::move(onChallengeSelected);
    return popup;
}

Popup* LTEManager::LoadEventInfoPopup(EventPtr event) {
    PopupManager* popups = Managers::Popup();
    EventInfoPopup* popup = popups ? popups->Load<EventInfoPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init(std::move(event));
    return popup;
}
