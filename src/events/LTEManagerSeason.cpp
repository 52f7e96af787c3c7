/*
 * Finds the first active event of the SFC season type, or null without one.
 */
#include "events/LTEManager.h"
#include "records/ServiceEventData.h"

std::shared_ptr<const ServiceEventData> LTEManager::CurrentSFCSeasonEvent() const {
    for (const EventPtr& event : _activeEvents)
        if (event->Type == ServiceEventData::EVENT_TYPE_SFC_SEASON) return event;
    return nullptr;
}
