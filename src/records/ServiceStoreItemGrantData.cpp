#include "records/ServiceStoreItemGrantData.h"

#include "net/JSONUtils.h"

void ServiceStoreItemHeroXPData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    CommanderID = JSONUtils::ToJSONString(json, "id", "");
    Name = JSONUtils::ToJSONString(json, "name", "");
    RewardQuantity = JSONUtils::ToJSONInt(json, "num", 0);
}

void ServiceStoreItemInventoryData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    InventoryId = JSONUtils::ToJSONInt(json, "id", 0);
    RewardQuantity = JSONUtils::ToJSONInt(json, "quantity", 0);
}
