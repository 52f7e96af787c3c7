/*
 * Fills an icon record from JSON, with 0 for an absent id.
 */
#include "records/ServiceGuildIconData.h"

#include "net/JSONUtils.h"

void ServiceGuildIconData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    IconId = JSONUtils::ToJSONInt(json, "id", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
}
