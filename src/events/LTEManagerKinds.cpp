/*
 * Sorts events into kinds by their Type and, for challenges, by the Type of their ChallengeData.
 * The tests on a record pointer hold the rules and answer false for null. The overloads that take
 * an id fetch the event with GetEvent and hand it to those tests, so an id without an event
 * answers false as well.
 */
#include "events/LTEManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"

namespace {

// IsChallengeEvent has to come first: it establishes that event and ChallengeData are not null
// before the type is read.
bool IsChallengeOfType(const ServiceEventData* event, LTEManager::ChallengeType type) {
    return LTEManager::IsChallengeEvent(event) && event->ChallengeData->Type == static_cast<int>(type);
}

}  // namespace

bool LTEManager::IsBrawlEvent(const ServiceEventData* event) {
    return event && event->Type == ServiceEventData::EVENT_TYPE_BRAWL;
}

bool LTEManager::IsChallengeEvent(const ServiceEventData* event) {
    return event && event->Type == ServiceEventData::EVENT_TYPE_CHALLENGE && event->ChallengeData;
}

bool LTEManager::IsGuildChallengeEvent(const ServiceEventData* event) {
    return IsChallengeEvent(event) && event->ChallengeData->IsGuildChallenge;
}

// Judges the challenge record alone; the overload with an id first checks that the event is a
// challenge at all.
bool LTEManager::IsPvPChallengeEvent(const ServiceChallengeData* challenge) {
    return challenge && challenge->Type == static_cast<int>(ChallengeType::Pvp);
}

bool LTEManager::IsFrippleBossChallengeEvent(const ServiceEventData* event) {
    return IsChallengeOfType(event, ChallengeType::FrippleBoss);
}

bool LTEManager::IsHeroSquadChallengeEvent(const ServiceEventData* event) {
    return IsChallengeOfType(event, ChallengeType::HeroSquad);
}

bool LTEManager::IsEconomyChallengeEvent(const ServiceEventData* event) {
    return IsChallengeOfType(event, ChallengeType::Economy);
}

bool LTEManager::IsSFCOrShowdownEvent(const ServiceEventData* event) {
    return IsChallengeOfType(event, ChallengeType::SFC) || IsChallengeOfType(event, ChallengeType::ShowdownNonSFC) ||
           IsChallengeOfType(event, ChallengeType::ShowdownSFC);
}

// The type alone is not enough here: a guild war event without GuildWarData answers false.
bool LTEManager::IsGuildWarEvent(const ServiceEventData* event) {
    return event && event->Type == ServiceEventData::EVENT_TYPE_GUILD_WAR && event->GuildWarData;
}

bool LTEManager::IsBrawlEvent(int eventID) const {
    return IsBrawlEvent(GetEvent(eventID).get());
}

bool LTEManager::IsGuildChallengeEvent(int eventID) const {
    return IsGuildChallengeEvent(GetEvent(eventID).get());
}

bool LTEManager::IsPvPChallengeEvent(int eventID) const {
    const EventPtr event = GetEvent(eventID);
    return IsChallengeEvent(event.get()) && IsPvPChallengeEvent(event->ChallengeData.get());
}

bool LTEManager::IsFrippleBossChallengeEvent(int eventID) const {
    return IsFrippleBossChallengeEvent(GetEvent(eventID).get());
}
