#include "records/ServiceStoreItemCardData.h"

#include "net/JSONUtils.h"

void ServiceStoreItemCardData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    if (json && json->HasField("rarity")) {
        MinRarity = MaxRarity = JSONUtils::ToJSONInt(json, "rarity", 0);
    } else {
        MinRarity = JSONUtils::ToJSONInt(json, "min_rarity", 0);
        MaxRarity = JSONUtils::ToJSONInt(json, "max_rarity", 0);
    }
    MinPower = JSONUtils::ToJSONInt(json, "min_power", 0);
    MaxPower = JSONUtils::ToJSONInt(json, "max_power", 0);
    Quantity = json && json->HasField("number_different") ? JSONUtils::ToJSONInt(json, "number_different", 0)
                                                          : JSONUtils::ToJSONInt(json, "number", 0);
    IP = JSONUtils::ToJSONString(json, "type", "");
    Trait = JSONUtils::ToJSONString(json, "trait", "");
    Sets = JSONUtils::ToJSONListFromCommaSeparatedString(json, "set");
    Identity =
        CardId(JSONUtils::ToJSONInt(json, "id", 0), JSONUtils::ToJSONInt(json, "level", 1),
               JSONUtils::ToJSONInt(json, "foil_id", 0), JSONUtils::ToJSONBool(json, "is_foil", false));
}
