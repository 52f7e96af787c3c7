/*
 * Copies one past siege from flat JSON keys into the record, passing 0, empty text or false as the
 * fallback for each. The server's "faction" keys fill the Guild fields, and the "enemy_" keys fill
 * the Opponent fields.
 */
#include "records/ServiceSiegeHistoryData.h"

#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

void ServiceSiegeHistoryData::Map(const JSONObjectPtr& json) {
    EventID = JSONUtils::ToJSONInt(json, "event_id", 0);
    Points = JSONUtils::ToJSONInt(json, "points", 0);
    Rank = JSONUtils::ToJSONInt(json, "end_rank", 0);
    OpponentGuildID = JSONUtils::ToJSONInt(json, "enemy_faction_id", 0);
    OpponentGuildName = JSONUtils::ToJSONString(json, "enemy_faction_name", "");
    OpponentGuildIcon = JSONUtils::ToJSONInt(json, "enemy_faction_icon", 0);
    OpponentPoints = JSONUtils::ToJSONInt(json, "enemy_points", 0);
    OpponentRank = JSONUtils::ToJSONInt(json, "enemy_end_rank", 0);
    IsWin = JSONUtils::ToJSONBool(json, "is_win", false);
    Date = JSONUtils::ToJSONString(json, "date", "");
}
