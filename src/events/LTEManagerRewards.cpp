#include "events/LTEManager.h"
#include "records/ServiceEventData.h"

bool LTEManager::IsChallengeEvent(int eventID) const {
    const EventPtr event = GetEvent(eventID);
    return event && event->Type == 6 && event->ChallengeData != nullptr;
}
