/*
 * Reads one pool entry through the shared store item keys; a missing level counts as 1.
 */
#include "records/ServiceBoxPoolData.h"

#include "records/StoreItemFields.h"

void ServiceBoxPoolData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    const StoreItemFields f(json);
    ID = f.Int(StoreItemFields::id, 0);
    Level = f.Int(StoreItemFields::level, 1);
    Count = f.Int(StoreItemFields::count, 0);
}
