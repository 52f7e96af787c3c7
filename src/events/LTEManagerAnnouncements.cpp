// What the home screen advertises at start: the first ready announcement, a new mega quest season
// with its pass, and one full-screen promotion of an event or a store item per run.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "campaign/AchievementManager.h"
#include "campaign/MegaquestAnnouncementPopup.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/Routine.h"
#include "events/AnnouncementPopup.h"
#include "events/FullScreenPopups.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceMegaQuestData.h"
#include "state/PlayerManager.h"
#include "store/IapManager.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

namespace {

// Each of the three routines decides whether something is due, loads a popup, shows it and
// suspends until it has closed. ReadyAnnouncement and DueFullScreenEvent only choose and change
// nothing. PlayerPrefs keeps the last mega quest id and a time per promoted event, while the
// player's session events keep a count by event name. DueFullScreenEvent reads those records, so
// it has to run before ShowFullScreenEventPopup writes them. Without a popup manager nothing is
// shown.
constexpr const char* kLastMegaQuest = "last_megaquest_id";
// The event id follows, as in event_viewed_42; the value is the time of the last showing in
// seconds, 0 for never shown.
constexpr const char* kViewedPrefix = "event_viewed_";

std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Once the popup is gone, or has hidden for good: a popup that a non-stackable one displaced (the
// purchase's loading popup, say) waits in the queue to come back, and is not closed yet.
engine::WaitUntil Closed(Popup& popup) {
    // The flag is shared because the wait outlives this call. Callers build the wait before Show,
    // or a hide that comes at once would be missed.
    auto hidden = std::make_shared<bool>(false);
    popup.OnHideEvent.push_back([hidden](Popup&) { *hidden = true; });
    engine::Handle<Popup> handle(&popup);
    return engine::WaitUntil([hidden, handle] {
        if (!handle) return true;
        const PopupManager* popups = Managers::Popup();
        // The flag stays set after the first hide, so State tells whether a popup that came back
        // from the queue is open again.
        return *hidden && handle->State == Popup::TState::Hidden && !(popups && popups->IsQueued(handle.get()));
    });
}

int SessionCount(const PlayerManager* player, const std::string& name) {
    if (!player || !player->SessionEventExists(name)) return 0;
    const auto value = player->SessionEventGet(name);
    // The pointer form of any_cast gives null for a value of another type instead of throwing, and
    // that counts as 0 showings.
    const int* count = value ? std::any_cast<int>(&*value) : nullptr;
    return count ? *count : 0;
}

}  // namespace

LTEManager::EventPtr LTEManager::DueFullScreenEvent() const {
    // Sorting a copy leaves the order of _activeEvents alone, on which first-match lookups such as
    // GetEvent depend.
    std::vector<EventPtr> events = _activeEvents;
    std::stable_sort(events.begin(), events.end(),
                     [](const EventPtr& a, const EventPtr& b) { return a->Priority < b->Priority; });
    const std::int64_t now = Now();
    const IapManager* iap = Managers::IAP();
    const PlayerManager* player = Managers::Player();
    for (const EventPtr& event : events) {
        // With DisplayPopup off and no showings allowed per session, neither route of the last
        // test could pass.
        if (!event->DisplayPopup && event->DisplayPopupSession <= 0) continue;
        const std::int64_t viewed = engine::PlayerPrefs::GetInt(kViewedPrefix + std::to_string(event->EventID), 0);
        const bool storeItem = event->DisplayPopupType == ServiceEventData::DisplayPopupTypes::IAP;
        // An event is promoted once per device; a store item while the purchase service is up.
        const bool eligible = storeItem ? (iap && iap->IsInitialized) : viewed == 0;
        const int shown = SessionCount(player, event->Name());
        // With a frequency of 24 hours and a last showing at 1000000, the item is due from 1086401
        // on, as the comparison is strict. The cast keeps the product in 64 bits.
        const bool frequencyPassed =
            !storeItem || now - viewed > static_cast<std::int64_t>(event->DisplayPopupFrequencyHours) * 3600;
        // With DisplayPopupSession at 2, counts 0 and 1 pass whatever the hours; from 2 on,
        // DisplayPopup must be set and the frequency passed.
        if (eligible && (shown < event->DisplayPopupSession || (event->DisplayPopup && frequencyPassed)))
            return event;
    }
    return nullptr;
}

// The result points into _announcements and holds only until that list changes; CheckAnnouncements
// is done with it before it suspends.
const ServiceAnnouncementData* LTEManager::ReadyAnnouncement() const {
    const std::int64_t now = Now();
    for (const ServiceAnnouncementData& announcement : _announcements)
        if (announcement.ReadyToDisplay(now)) return &announcement;
    return nullptr;
}

engine::Routine LTEManager::CheckAnnouncements() {
    const ServiceAnnouncementData* ready = ReadyAnnouncement();
    if (!ready) co_return;
    PopupManager* popups = Managers::Popup();
    AnnouncementPopup* popup = popups ? popups->GetOrLoadPopup<AnnouncementPopup>() : nullptr;
    if (!popup) co_return;
    popup->Init(*ready);
    engine::WaitUntil closed = Closed(*popup);
    popup->Show();
    co_yield closed;
}

engine::Routine LTEManager::CheckMegaQuestAnnouncement() {
    const AchievementManager* quests = Managers::Achievement();
    const StoreManager* store = Managers::Store();
    const ServiceMegaQuestData* quest = quests ? quests->MegaQuest() : nullptr;
    auto pass = store ? store->MegaQuestPass() : nullptr;
    // A quest without its pass, or with the premium pass already active, leaves before its id is
    // stored, so it can still be announced later.
    if (!quest || !pass || quest->PremiumPassActive) co_return;
    if (engine::PlayerPrefs::GetInt(kLastMegaQuest, 0) == quest->Id) co_return;
    engine::PlayerPrefs::SetInt(kLastMegaQuest, quest->Id);
    PopupManager* popups = Managers::Popup();
    MegaquestAnnouncementPopup* popup = popups ? popups->GetOrLoadPopup<MegaquestAnnouncementPopup>() : nullptr;
    if (!popup) co_return;
    popup->Init(std::move(pass), StoreNavigationData("announcement_popup", "", -1), *quest);
    engine::WaitUntil closed = Closed(*popup);
    popup->Show();
    co_yield closed;
}

engine::Routine LTEManager::ShowFullScreenEventPopup() {
    if (_hasShownFullScreenEvent) co_return;
    // Whatever this run finds, it is the only one.
    _hasShownFullScreenEvent = true;
    PlayerManager* player = Managers::Player();
    const TutorialManager* tutorial = Managers::Tutorial();
    const bool tutorialDone = (tutorial && tutorial->IsFirstCombatTutorialComplete()) ||
                              (player && player->TutorialSetting() == 1);
    if (!tutorialDone) co_return;

    // The shared pointer keeps the event alive while the popup is open, even if the active events
    // are replaced meanwhile.
    const EventPtr event = DueFullScreenEvent();
    if (event) {
        const std::int64_t now = Now();
        const std::string viewedKey = kViewedPrefix + std::to_string(event->EventID);
        const int shown = SessionCount(player, event->Name());
        // Both records are written before the popup is loaded, so the showing counts even when no
        // popup comes of it.
        engine::PlayerPrefs::SetInt(viewedKey, static_cast<int>(now));
        if (player) player->SessionEventAdd(event->Name(), shown + 1);
        PopupManager* popups = Managers::Popup();
        FullScreenPopup* popup = nullptr;
        switch (event->DisplayPopupType) {
            case ServiceEventData::DisplayPopupTypes::IAP:
                popup = popups ? popups->Load<FullScreenStoreItemPopup>() : nullptr;
                break;
            case ServiceEventData::DisplayPopupTypes::Event:
                popup = popups ? popups->Load<FullScreenEventPopup>() : nullptr;
                break;
            default:
                SLog::Manager::Warn("Can't show Full Screen Popup for event = " + std::to_string(event->EventID) +
                                    ", unrecognized DisplayPopupTypes value " +
                                    std::to_string(static_cast<int>(event->DisplayPopupType)));
                co_return;
        }
        if (popup) {
            popup->Init(event);
            popup->setOnHide({});
            engine::WaitUntil closed = Closed(*popup);
            popup->Show();
            co_yield closed;
        }
    }
    co_yield engine::NextFrame{};
}
