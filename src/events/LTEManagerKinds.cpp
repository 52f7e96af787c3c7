#include "events/LTEManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"

namespace {

constexpr int kPvpChallenge = 2;
constexpr int kFrippleBossChallenge = 4;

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

bool LTEManager::IsPvPChallengeEvent(const ServiceChallengeData* challenge) {
    return challenge && challenge->Type == kPvpChallenge;
}

bool LTEManager::IsFrippleBossChallengeEvent(const ServiceEventData* event) {
    return IsChallengeEvent(event) && event->ChallengeData->Type == kFrippleBossChallenge;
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
