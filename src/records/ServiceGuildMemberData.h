/*
 * Holds one guild member's values and pairs them with their JSON keys in a single macro list, so
 * there is no hand-written mapping as in the other guild records. Role and online state are plain
 * integers compared with the constants here.
 */
#pragma once
// One member of a guild (also a siege location's defender). A plain record read by the general
// serializer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"

class ServiceGuildMemberData {
  public:
    static constexpr int ROLE_NONE = 0;
    static constexpr int ROLE_OFFICER = 5;
    static constexpr int ROLE_LEADER = 10;
    static constexpr int ONLINE_NO = 0;
    static constexpr int ONLINE_RECENT = 1;
    static constexpr int ONLINE_NOW = 2;

    int UserID = 0;
    std::optional<std::string> Name;
    int Level = 0;
    int PVPRank = 0;
    int CommanderID = 0;
    std::int64_t LastUpdateTime = 0;
    int Online = ONLINE_NO;
    int Role = ROLE_NONE;
    std::vector<TrophyData> Trophies;

    // Both role tests are exact: role 10 is a leader but not an officer, so "officer or above"
    // needs both.
    bool IsLeader() const { return Role == ROLE_LEADER; }
    bool IsOfficer() const { return Role == ROLE_OFFICER; }

    // A new field needs an entry here to have a key.
    QUOBBLY_JSON_FIELDS(ServiceGuildMemberData, (UserID, "user_id"), (Name, "name"), (Level, "level"),
                        (PVPRank, "pvp_rank"), (CommanderID, "commander_id"),
                        (LastUpdateTime, "last_update_time"), (Online, "online"), (Role, "member_role"),
                        (Trophies, "trophy_data"))
};
