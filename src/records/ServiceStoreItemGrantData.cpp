/*
 * Fills the two grant records from JSON through StoreItemFields, with 0 or empty text for absent
 * members.
 */
#include "records/ServiceStoreItemGrantData.h"

#include "records/StoreItemFields.h"

void ServiceStoreItemHeroXPData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    const StoreItemFields f(json);
    CommanderID = f.String(StoreItemFields::id, "");
    Name = f.String(StoreItemFields::name, "");
    // The amount is under "num" here, but under "quantity" in the item grant below.
    RewardQuantity = f.Int(StoreItemFields::num, 0);
}

void ServiceStoreItemInventoryData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    const StoreItemFields f(json);
    InventoryId = f.Int(StoreItemFields::id, 0);
    RewardQuantity = f.Int(StoreItemFields::quantity, 0);
}
