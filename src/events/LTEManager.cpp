/*
 * Keeps the game's active and upcoming events and the announcements as the server last sent them,
 * and answers lookups on them. A response replaces the lists whose fields it carries, resolves
 * battleground effects through the combat manager, and then broadcasts EVENTS_UPDATED so that
 * screens can fetch fresh records. Startup publishes this object as the current provider of
 * several interfaces, and Unregister withdraws it. The lookups walk the active list in server
 * order and return the first match.
 */
#include "events/LTEManager.h"

#include <algorithm>
#include <cstdint>

#include "battle/CombatManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/TimeManager.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "responses/DrovakMobileService.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Null for id 0, for an id the combat manager does not know, and when there is no combat manager;
// callers tell the first case apart by testing the id.
LTEManager::EffectPtr KnownEffect(int effectID) {
    const CombatManager* combat = Managers::Combat();
    return effectID != 0 && combat ? combat->GetBattlegroundEffect(effectID) : nullptr;
}

std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

void LTEManager::Startup() {
    ILimitedTimeEvents::SetCurrent(this);
    IChallengeEffects::SetCurrent(this, Watch());
    IHeroSquadEvents::SetCurrent(this, Watch());
    IHomeEvents::SetCurrent(this, Watch());
    IRewardEvents::SetCurrent(this, Watch());
    IHomeEventNews::SetCurrent(this, Watch());
    IResultEvents::SetCurrent(this, Watch());
    IAutoBattleEvents::SetCurrent(this, Watch());
    // The auto-battle list's refresh of the cycling challenges.
    IAutoBattleListEvents::SetCurrent(this, Watch());
    // Multi auto-battles.
    IMultiAutoBattleEvents::SetCurrent(this, Watch());
    // The flag keeps a repeated Startup from adding the listener twice and tells Unregister
    // whether there is one to remove.
    if (!_hearsGuildWar)
        _hearsGuildWar = static_cast<bool>(
            Messenger::AddListener("GUILD_WAR_STATUS_UPDATED", this, &LTEManager::OnGuildWarStatusUpdated));
    _status = TManagerStatus::Started;
}

void LTEManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void LTEManager::OnDestroy() {
    Unregister();
}

// Reached from both Shutdown and OnDestroy, so it must bear running twice. A slot is cleared only
// while it still points to this object; otherwise a manager that has since taken over would be
// withdrawn too.
void LTEManager::Unregister() {
    if (_hearsGuildWar)
        Messenger::RemoveListener("GUILD_WAR_STATUS_UPDATED", this, &LTEManager::OnGuildWarStatusUpdated);
    _hearsGuildWar = false;
    if (ILimitedTimeEvents::Current() == this) ILimitedTimeEvents::SetCurrent(nullptr);
    if (IChallengeEffects::Current() == this) IChallengeEffects::SetCurrent(nullptr, {});
    if (IHeroSquadEvents::Current() == this) IHeroSquadEvents::SetCurrent(nullptr, {});
    if (IHomeEvents::Current() == this) IHomeEvents::SetCurrent(nullptr, {});
    if (IRewardEvents::Current() == this) IRewardEvents::SetCurrent(nullptr, {});
    if (IHomeEventNews::Current() == this) IHomeEventNews::SetCurrent(nullptr, {});
    if (IResultEvents::Current() == this) IResultEvents::SetCurrent(nullptr, {});
    if (IAutoBattleEvents::Current() == this) IAutoBattleEvents::SetCurrent(nullptr, {});
    if (IAutoBattleListEvents::Current() == this) IAutoBattleListEvents::SetCurrent(nullptr, {});
    // Multi auto-battles.
    if (IMultiAutoBattleEvents::Current() == this) IMultiAutoBattleEvents::SetCurrent(nullptr, {});
}

void LTEManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    // A field that is absent leaves its list untouched, so a response about something else does
    // not empty the events.
    if (response.TryGetField("active_events", node) && node) ReadActiveEvents(node);
    if (response.TryGetField("upcoming_events", node) && node) ReadUpcomingEvents(node);
    if (response.TryGetField("announcements", node) && node) {
        // Sorted before it is stored, and stored only if it could be read; otherwise the earlier
        // announcements stay.
        if (auto announcements = ReplyReads::Read<std::vector<ServiceAnnouncementData>>(node)) {
            ServiceAnnouncementData::SortByPriority(*announcements);
            _announcements = std::move(*announcements);
        }
    }
    if (response.TryGetField("watched_announcements", node) && node) {
        if (auto watched = ReplyReads::Read<std::vector<int>>(node))
            _watchedAnnouncements = std::move(*watched);
    }
    OnGuildWarStatusUpdated();
    // Sent after the lists are replaced, because listeners such as the reward display call
    // GetEvent straight away.
    Messenger::Broadcast("EVENTS_UPDATED");
}

// A challenge's own effect is swapped for the battle manager's definition (dropped when it has
// none); other events keep the effect record as they carried it.
void LTEManager::ReadActiveEvents(const JSONObjectPtr& node) {
    _activeEventsAsRead = ReadEvents(node, "active_events");
    // Both lists share the same records at first. They part for a challenge whose own effect is
    // swapped below, where the active list gets a copy.
    _activeEvents = _activeEventsAsRead;
    // Both effect lists are rebuilt from this response, so effects of events that have ended drop
    // out.
    _activeChallengeBGE.clear();
    _activeBattlegroundEffects.clear();
    for (EventPtr& event : _activeEvents) {
        if (!event->ChallengeData) continue;
        if (event->BGE && event->BGE->EffectID != 0) {
            // The record as read is shared with the typed reply: the swap goes into a copy.
            event = std::make_shared<ServiceEventData>(*event);
            if (EffectPtr effect = KnownEffect(event->BGE->EffectID)) {
                _activeBattlegroundEffects.push_back(effect);
                // Another copy, so the event's effect record is separate from the combat manager's
                // definition.
                event->BGE = std::make_shared<ServiceCombatBattlegroundEffectData>(*effect);
            } else {
                UnknownEffect(*event, event->BGE->EffectID);
                event->BGE = nullptr;
            }
        }
        // This id belongs to the challenge data and is separate from the event's own effect above;
        // one event can add to both lists. An id of 0 means no effect and is not reported.
        if (EffectPtr effect = KnownEffect(event->ChallengeData->BattlegroundEffectID))
            _activeChallengeBGE.push_back(std::move(effect));
        else if (event->ChallengeData->BattlegroundEffectID != 0)
            UnknownEffect(*event, event->ChallengeData->BattlegroundEffectID);
    }
}

// Unlike the active events, these keep their effect records as read, and an unknown effect id is
// skipped without a report.
void LTEManager::ReadUpcomingEvents(const JSONObjectPtr& node) {
    _upcomingEvents = ReadEvents(node, "upcoming_events");
    _upcomingChallengeBGE.clear();
    for (const EventPtr& event : _upcomingEvents) {
        if (!event->ChallengeData) continue;
        if (EffectPtr effect = KnownEffect(event->ChallengeData->BattlegroundEffectID))
            _upcomingChallengeBGE.push_back(std::move(effect));
    }
}

LTEManager::EventPtr LTEManager::FirstWithAction(int action) const {
    for (const EventPtr& event : _activeEvents)
        if (event->Action == action) return event;
    return nullptr;
}

LTEManager::EventPtr LTEManager::GetEvent(int eventID) const {
    for (const EventPtr& event : _activeEvents) {
        if (event->EventID == eventID) return event;
    }
    return nullptr;
}

// Cycle 0 accepts whichever cycle is current. If the event is in cycle 5 with 4 as its previous
// one, asking for 4 gives the previous record and asking for 3 gives null.
LTEManager::EventPtr LTEManager::GetEvent(int eventID, int cycleID) const {
    EventPtr event = GetEvent(eventID);
    if (!event || cycleID == 0 || event->CycleID == cycleID) return event;
    if (event->PreviousCycle && event->PreviousCycle->CycleID == cycleID) return event->PreviousCycle;
    return nullptr;
}

LTEManager::EventPtr LTEManager::FirstChallengeOfType(ChallengeType type) const {
    for (const EventPtr& event : _activeEvents) {
        // The challenge test comes first because the type is read through ChallengeData, which
        // other events may lack.
        if (IsChallengeEvent(event.get()) && event->ChallengeData->Type == static_cast<int>(type))
            return event;
    }
    return nullptr;
}

std::shared_ptr<const ServiceEventData> LTEManager::CurrentHeroSquadEvent() const {
    return FirstChallengeOfType(ChallengeType::HeroSquad);
}

LTEManager::EventPtr LTEManager::CurrentFrippleBossEvent() const {
    return FirstChallengeOfType(ChallengeType::FrippleBoss);
}

// Only tells the server; the local watched list changes when a response carries
// watched_announcements.
void LTEManager::MarkAnnouncementWatched(int announcementID) {
    if (!Server) {
        SLog::Manager::Error("LTEManager | MarkAnnouncementWatched | no server to tell");
        return;
    }
    StartCoroutine(DrovakMobileService::MarkAnnouncementWatched(*Server, announcementID));
}

// An empty result means no active event has this quest, which keeps it distinct from any event id.
std::optional<int> LTEManager::ActiveEventForMegaQuest(int megaQuestID) const {
    for (const EventPtr& event : _activeEvents) {
        if (event->MegaQuestID == megaQuestID) return event->EventID;
    }
    return std::nullopt;
}

int LTEManager::EventTimeLeft(int eventID) const {
    const EventPtr event = GetEvent(eventID);
    if (!event || event->Permanent) return 0;
    // Clamped in 64 bits before narrowing, so a far end time cannot wrap. An end at 1000 gives 60
    // seconds at 940 and 0 at 1100. Unknown and permanent events also give 0, so 0 alone does not
    // mean ended.
    return static_cast<int>(std::clamp<std::int64_t>(event->EndTime - Now(), 0, INT32_MAX));
}

std::vector<std::shared_ptr<const ServiceEventData>> LTEManager::GetChallenges() const {
    const std::vector<EventPtr> challenges = ChallengeEvents();
    // Builds a new vector because a vector of mutable pointers does not convert to one of const
    // pointers; the records themselves are shared.
    return {challenges.begin(), challenges.end()};
}

std::vector<LTEManager::EventPtr> LTEManager::ChallengeEvents() const {
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    std::vector<EventPtr> challenges;
    for (const EventPtr& event : _activeEvents) {
        // Filters by the claim end, not the event end, so a challenge stays listed while its claim
        // period runs, the final second included.
        if (event->Type == ServiceEventData::EVENT_TYPE_CHALLENGE && event->ChallengeData &&
            event->ClaimEndTime >= now)
            challenges.push_back(event);
    }
    return challenges;
}

// Gives the first guild siege in the active list without checking its times, or null when there is
// none.
std::shared_ptr<const ServiceEventData> LTEManager::GetGuildSiegeEvent() const {
    for (const EventPtr& event : _activeEvents)
        if (event->Type == ServiceEventData::EVENT_TYPE_GUILD_SIEGE) return event;
    return nullptr;
}
