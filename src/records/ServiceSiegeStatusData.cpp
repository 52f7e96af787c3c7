/*
 * Turns the siege reply into a tree of records: the status holds lists of locations, and a
 * location may hold its island and its defenders. Each Map reads its own level and leaves nested
 * objects to the list and value helpers, which build the child records. The two flags of the
 * status are worked out from the lists, not read from the reply.
 */
#include "records/ServiceSiegeStatusData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

// Serves two places: the "data" object of a held location and the entries of
// "available_locations". The key "location" fills Island, while LocationID comes from "id".
void ServiceSiegeLocationIslandData::Map(const JSONObjectPtr& json) {
    LocationID = JSONUtils::ToJSONInt(json, "id", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
    BattlegroundID = JSONUtils::ToJSONInt(json, "battleground_id", 0);
    BundleID = JSONUtils::ToJSONInt(json, "asset_bundle", 0);
    Terrain = JSONUtils::ToJSONString(json, "terrain", "");
    Island = JSONUtils::ToJSONString(json, "location", "");
    Background = JSONUtils::ToJSONString(json, "background", "");
    Sky = JSONUtils::ToJSONString(json, "sky", "");
}

void ServiceSiegeLocationData::Map(const JSONObjectPtr& json) {
    GuildID = JSONUtils::ToJSONInt(json, "faction_id", 0);
    SlotID = JSONUtils::ToJSONInt(json, "slot_id", 0);
    LocationID = JSONUtils::ToJSONInt(json, "location_id", 0);
    Health = JSONUtils::ToJSONInt(json, "hp", 0);
    MaxHealth = JSONUtils::ToJSONInt(json, "max_hp", 0);
    BonusPoints = JSONUtils::ToJSONInt(json, "bonus_points", 0);
    Island = JSONObjectExtension_ServiceData::ToJSONValue<ServiceSiegeLocationIslandData>(json, "data");
    // Read into a local first, so _defenders is replaced only after a successful read. Otherwise
    // it is reset, so that a second Map does not keep the defenders of the first. A successful
    // read of no members gives an empty list, which callers can tell from none.
    std::vector<ServiceGuildMemberData> defenders;
    if (JSONObjectExtension_ServiceData::DeserializeField(json, "users", defenders)) {
        _defenders = std::move(defenders);
    } else {
        _defenders.reset();
    }
}

void ServiceSiegeStatusData::Map(const JSONObjectPtr& json) {
    using Ext = JSONObjectExtension_ServiceData;
    NumAttacks = JSONUtils::ToJSONInt(json, "num_attacks", 0);
    MaxAttacks = JSONUtils::ToJSONInt(json, "max_attacks", 0);
    Points = JSONUtils::ToJSONInt(json, "points", 0);
    EndRank = JSONUtils::ToJSONInt(json, "end_rank", 0);
    OpponentEndRank = JSONUtils::ToJSONInt(json, "enemy_end_rank", 0);
    PlayerGuildRank = JSONUtils::ToJSONInt(json, "rank", 0);
    OpponentGuildID = JSONUtils::ToJSONInt(json, "enemy_faction_id", 0);
    OpponentPoints = JSONUtils::ToJSONInt(json, "enemy_points", 0);
    OpponentGuildIcon = JSONUtils::ToJSONInt(json, "enemy_faction_icon", 0);
    OpponentGuildName = JSONUtils::ToJSONString(json, "enemy_faction_name", "");
    OpponentGuildRank = JSONUtils::ToJSONInt(json, "enemy_rank", 0);
    DefenseDeckID = JSONUtils::ToJSONInt(json, "defense_deck_id", 0);
    Locations = Ext::ToJSONList<ServiceSiegeLocationData>(json, "locations");
    EnemyLocations = Ext::ToJSONList<ServiceSiegeLocationData>(json, "enemy_locations");
    AvailableLocations = Ext::ToJSONList<ServiceSiegeLocationIslandData>(json, "available_locations");
    // Both flags must be set after the lists are filled. With 2 own locations and no enemy ones,
    // IsParticipating is true and IsMatched is false.
    IsParticipating = !Locations.empty();
    IsMatched = !EnemyLocations.empty();
    MinimumMemberReq = JSONUtils::ToJSONInt(json, "min_members", 0);
    LastUpdateTime = JSONUtils::ToJSONInt(json, "last_update_time", 0);
    LastEnemyUpdateTime = JSONUtils::ToJSONInt(json, "enemy_last_update_time", 0);
}
