// Going to an event, its rankings, the unseen challenges and the rumble merged into the events.
#include <algorithm>
#include <cstdint>

#include "battle/CombatNeighbours.h"
#include "campaign/AchievementManager.h"
#include "campaign/ChallengeManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "events/LTEManager.h"
#include "guild/GuildWarManager.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "responses/BattleResponses.h"
#include "responses/DrovakMobileService.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/StoreNavigationData.h"

namespace {

void NavigateTo(TScreen screen) {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(screen);
}

bool OnHome() {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->CurrentScreen() == TScreen::Home;
}

void HideTopPopup() {
    if (PopupManager* popups = Managers::Popup()) popups->HideTopPopup();
}

}  // namespace

// An id that finds no event is ignored. Action is tried first; only an event whose Action has no
// case of its own reaches the tests on Type and StoreItem below, where the first match wins.
void LTEManager::GoToEvent(int eventID, const StoreNavigationData& navigationData) {
    const EventPtr event = GetEvent(eventID);
    if (!event) return;
    switch (event->Action) {
        case ServiceEventData::EVENT_ACTION_PVP:
            NavigateTo(TScreen::PvP);
            return;
        case ServiceEventData::EVENT_ACTION_PVE:
            NavigateTo(TScreen::EventMap);
            return;
        case ServiceEventData::EVENT_ACTION_GUILD_WAR:
            // On the home screen a message takes the place of a screen change; from elsewhere the
            // screen is opened directly. The siege case below does the same.
            if (OnHome()) {
                Messenger::Broadcast("GO_TO_GUILD_WAR");
            } else {
                NavigateTo(TScreen::GuildWar);
            }
            return;
        case ServiceEventData::EVENT_ACTION_QUEST:
            // The open popup goes before the quests popup comes: in the other order HideTopPopup
            // could close the one just opened.
            HideTopPopup();
            if (AchievementManager* quests = Managers::Achievement()) quests->ShowQuestsPopup(-1);
            return;
        case EVENT_ACTION_GUILD_SIEGE:
            if (OnHome()) {
                Messenger::Broadcast("GO_TO_GUILD_SIEGE");
            } else {
                NavigateTo(TScreen::GuildSiege);
            }
            return;
        default:
            break;
    }
    // From here on the top popup is closed even when none of the branches below finds something to
    // open.
    HideTopPopup();
    const IHeroSquadUnlock* squads = IHeroSquadUnlock::Current();
    // The hero squad screen belongs to the running hero-squad challenge; without one it has nothing to
    // show, so the event's other ways in are taken instead.
    if (event->Type == ServiceEventData::EVENT_TYPE_HERO_TRAINING && squads && squads->IsSquadUnlocked() &&
        CurrentHeroSquadEvent()) {
        NavigateTo(TScreen::HeroSquad);
    } else if (event->Type == ServiceEventData::EVENT_TYPE_CHALLENGE) {
        Messenger::Broadcast<int>("SHOW_CHALLENGES", event->EventID);
    } else if (event->StoreItem > 0) {
        if (IStoreItemDisplay* store = IStoreItemDisplay::Current())
            store->DisplayStoreItem(event->StoreItem, navigationData);
    }
}

// Without a server the error is logged and callback is not called, so a caller must not rely on it
// to end a wait.
void LTEManager::GetEventRankings(int eventID, std::function<void(GetRankingsResponse&)> callback) {
    if (!Server) {
        SLog::Manager::Error("LTEManager | GetEventRankings | no server to ask");
        return;
    }
    StartCoroutine(DrovakMobileService::GetEventRankings(*Server, eventID, std::move(callback)));
}

// The start is exclusive and the end inclusive: with StartTime 100 and EndTime 200, a time of 101
// or 200 counts, 100 and 201 do not. ChallengeData is dereferenced unchecked, so ChallengeEvents()
// must hand over only events that have it.
bool LTEManager::HasUnseenChallenges() const {
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    const ChallengeManager* challenges = Managers::Challenge();
    for (const EventPtr& event : ChallengeEvents()) {
        const ServiceChallengeData& challenge = *event->ChallengeData;
        if (challenge.ChallengeID == 0) continue;
        // Without a challenge manager no dialog counts as shown, so a running, unlocked challenge
        // is reported as unseen.
        const bool shown = challenges && challenges->HasDisplayedDialog(challenge.ChallengeID);
        if (!shown && now > event->StartTime && now <= event->EndTime && !challenge.Locked) return true;
    }
    return false;
}

// Puts the guild war manager's record in the place of the guild war events in _activeEvents.
// Without a current war the list stays as it is.
void LTEManager::OnGuildWarStatusUpdated() {
    const GuildWarManager* wars = Managers::GuildWar();
    // The guild war manager owns the record; the merge hands it the server copy's reward lists.
    const EventPtr rumble = wars ? std::const_pointer_cast<ServiceEventData>(wars->CurrentGuildWar()) : nullptr;
    if (!rumble) return;
    const auto isRumble = [](const EventPtr& event) {
        return event && event->Type == ServiceEventData::EVENT_TYPE_GUILD_WAR;
    };
    const auto copy = std::find_if(_activeEvents.begin(), _activeEvents.end(), isRumble);
    // Taken before the erase: erase_if invalidates the iterator, and this pointer keeps the record
    // alive once the list has let it go.
    const EventPtr serverCopy = copy != _activeEvents.end() ? *copy : nullptr;
    // Removes a rumble merged by an earlier call as well, so repeated calls do not pile up
    // entries.
    std::erase_if(_activeEvents, isRumble);
    _activeEvents.push_back(rumble);
    // When the listed event already is the rumble there is nothing to carry over. Otherwise both
    // lists are replaced, even by empty ones.
    if (serverCopy && serverCopy != rumble) {
        rumble->MilestoneRewards = serverCopy->MilestoneRewards;
        rumble->EventRewards = serverCopy->EventRewards;
    }
}
