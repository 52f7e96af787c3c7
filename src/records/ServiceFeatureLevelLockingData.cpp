/*
 * Reads one feature's name and its level from json, without calling the base Map.
 */
#include "records/ServiceFeatureLevelLockingData.h"

#include "net/JSONUtils.h"

void ServiceFeatureLevelLockingData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    Feature = JSONUtils::ToJSONString(json, "feature", "");
    Level = JSONUtils::ToJSONInt(json, "level", 0);
}
