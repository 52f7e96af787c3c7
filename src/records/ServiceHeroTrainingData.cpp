/*
 * Fills the training cost, bonus and bonus-ladder records from JSON. A leader's ladder is built by
 * mapping the elements of its "upgrade" list as bonus levels.
 */
#include "records/ServiceHeroTrainingData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void ServiceHeroTrainingCostData::Map(const JSONObjectPtr& json) {
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    TimeRequired = JSONUtils::ToJSONInt(json, "time_required", 0);
    JSONObjectPtr cost;
    // The ingredient's id and count sit in a nested "cost" object, while the time and instant cost
    // are on the element itself.
    if (json) json->TryGetField("cost", cost);
    IngredientID = JSONUtils::ToJSONInt(cost, "item", 0);
    IngredientQuantity = JSONUtils::ToJSONInt(cost, "num", 0);
    PremiumInstantTrainingCost = JSONUtils::ToJSONInt(json, "instant_hc_cost", 0);
}

void ServiceHeroTrainingBoostLevelData::Map(const JSONObjectPtr& json) {
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    // Two layouts are accepted: "type", "id", "mult" and the rest may sit beside "level" or inside
    // "boost". A "boost" that is not an object is ignored and the element itself is read.
    JSONObjectPtr from = json;
    JSONObjectPtr boost;
    if (json && json->TryGetField("boost", boost) && boost->type() == JSONObject::Type::OBJECT) from = boost;
    BoostType = JSONUtils::ToJSONString(from, "type", "");
    BoostID = JSONUtils::ToJSONString(from, "id", "");
    Multiplier = JSONUtils::ToJSONFloat(from, "mult", 0);
    IPModifier = JSONUtils::ToJSONInt(from, "y", 0);
    HeroID = JSONUtils::ToJSONInt(from, "hero_id", 0);
}

void ServiceHeroTrainingData::Map(const JSONObjectPtr& json) {
    HeroID = JSONUtils::ToJSONInt(json, "id", 0);
    BoostLevels =
        VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingBoostLevelData>(
            json, "upgrade");
}
