// The announcement of the battleground effect in force: once per effect, with its store offer.
#include <algorithm>
#include <cctype>

#include "battle/CombatManager.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/PlayerPrefs.h"
#include "engine/Routine.h"
#include "events/BGEPopups.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

namespace {

// Started island events that carry an effect are ordered, and the first whose effect the combat
// manager knows, with contents, is chosen. Its popup needs a store offer and an effect name other
// than the one remembered in PlayerPrefs. Only the last name is kept there, so effects A, B and A
// again in turn are announced three times. The routine then waits until the popup hides or is
// destroyed.
constexpr const char* kLastBGE = "last_bge";

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// An event without challenge data counts as unlocked.
bool Locked(const ServiceEventData& event) {
    return event.ChallengeData && event.ChallengeData->Locked;
}

}  // namespace

engine::Routine LTEManager::CheckBGEAnnouncement() {
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    std::vector<EventPtr> candidates;
    for (const EventPtr& event : GetEventIslandEvents())
        if (event->BGE && now >= event->StartTime) candidates.push_back(event);
    // Unlocked events come first, then the earliest end: a locked one ending at 100 and unlocked
    // ones ending at 300 and 200 are tried as 200, 300, 100.
    std::stable_sort(candidates.begin(), candidates.end(), [](const EventPtr& a, const EventPtr& b) {
        if (Locked(*a) != Locked(*b)) return !Locked(*a);
        return a->EndTime < b->EndTime;
    });
    const CombatManager* combat = Managers::Combat();
    EventPtr chosen;
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> effect;
    for (const EventPtr& event : candidates) {
        auto known = combat ? combat->GetBattlegroundEffect(event->BGE->EffectID) : nullptr;
        VyxDebug::Assert(known != nullptr, "BGE ID {0} corresponding to event ID {1} missing.", event->BGE->EffectID,
                         event->EventID);
        if (known && !known->Effects.empty()) {
            chosen = event;
            effect = std::move(known);
            break;
        }
    }
    // The effect is set together with the chosen event, so the null test has to come first.
    if (!chosen || Blank(effect->Name)) {
        engine::PlayerPrefs::SetString(kLastBGE, "");
        co_return;
    }
    const StoreManager* store = Managers::Store();
    std::shared_ptr<ServiceStoreItemData> offer;
    // The event's own store item wins when it has an id above 0; otherwise the store's general
    // effect item is offered.
    if (store) offer = chosen->StoreItem > 0 ? store->GetStoreItemByID(chosen->StoreItem) : store->GetBGEItem();
    // Without an offer the name is not stored, so the effect can still be announced once there is
    // one.
    if (!offer || engine::PlayerPrefs::GetString(kLastBGE, "") == effect->Name) co_return;
    engine::PlayerPrefs::SetString(kLastBGE, effect->Name);
    PopupManager* popups = Managers::Popup();
    BGEAnnouncementPopup* popup = popups ? popups->GetOrLoadPopup<BGEAnnouncementPopup>() : nullptr;
    if (!popup) co_return;
    popup->Init(chosen, offer, StoreNavigationData("announcement_popup", "", -1));
    engine::Handle<Popup> handle(popup);
    auto hidden = std::make_shared<bool>(false);
    popup->OnHideEvent.push_back([hidden](Popup&) { *hidden = true; });
    popup->Show();
    engine::WaitUntil closed([hidden, handle] { return *hidden || !handle; });
    co_yield closed;
}
