/*
 * Reads a boost tier from json; the level is a number, while the other three values stay unparsed
 * text, empty by default.
 */
#include "records/ServiceDropBoostData.h"

#include "net/JSONUtils.h"

void ServiceDropBoostData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    Gold = JSONUtils::ToJSONString(json, "gold", "");
    Card = JSONUtils::ToJSONString(json, "card", "");
    Token = JSONUtils::ToJSONString(json, "token", "");
}
