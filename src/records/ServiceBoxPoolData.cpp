#include "records/ServiceBoxPoolData.h"

#include "net/JSONUtils.h"

void ServiceBoxPoolData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    Level = JSONUtils::ToJSONInt(json, "level", 1);
    Count = JSONUtils::ToJSONInt(json, "count", 0);
}
