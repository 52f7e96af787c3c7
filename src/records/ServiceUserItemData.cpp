/*
 * Converts item grants and reward packs to and from JSON, a pack being an item grant with a chance
 * flag added in both directions.
 */
#include "records/ServiceUserItemData.h"

#include "net/JsonConverter.h"

namespace {
void ReadItemFields(const nlohmann::json& j, ServiceUserItemData& v) {
    jsonbinding::ReadMember(j, "id", v.ItemID);
    // The serializer's objects keep their names sorted, so of the three names "quantity" is read
    // last and wins.
    jsonbinding::ReadMember(j, "amount", v.Number);
    jsonbinding::ReadMember(j, "number", v.Number);
    jsonbinding::ReadMember(j, "quantity", v.Number);
    jsonbinding::ReadMember(j, "order", v.Order);
}
}  // namespace

void from_json(const nlohmann::json& j, ServiceUserItemData& v) {
    if (jsonbinding::BeginRead(j, "ServiceUserItemData")) ReadItemFields(j, v);
}

void to_json(nlohmann::json& j, const ServiceUserItemData& v) {
    // Starts from an empty object, so nothing j held before survives.
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "id", v.ItemID);
    jsonbinding::WriteMember(j, "quantity", v.Number);
    jsonbinding::WriteMember(j, "order", v.Order);
}

void from_json(const nlohmann::json& j, ServiceRewardPackData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceRewardPackData")) return;
    ReadItemFields(j, v);
    jsonbinding::ReadMember(j, "chance", v.IsChanceItem);
}

void to_json(nlohmann::json& j, const ServiceRewardPackData& v) {
    // The cast selects the item overload; without it this function would call itself. That
    // overload resets j, so "chance" has to be written after it.
    to_json(j, static_cast<const ServiceUserItemData&>(v));
    jsonbinding::WriteMember(j, "chance", v.IsChanceItem);
}
