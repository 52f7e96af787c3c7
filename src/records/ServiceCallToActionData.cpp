/*
 * Reads one call to action; without a type it counts as an event.
 */
#include "records/ServiceCallToActionData.h"

#include "net/JSONUtils.h"

void ServiceCallToActionData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    ActionType = JSONUtils::ToJSONString(json, "type", std::string(EVENT_TYPE));
    ActionId = JSONUtils::ToJSONInt(json, "id", 0);
}
