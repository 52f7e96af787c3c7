#include "records/ServiceGuildWarData.h"

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {
// The translation under "Strings/" + the key formatted with the war's id, else the server's text.
std::string Localised(const std::string& text, std::string_view keyFormat, int id) {
    return LocalizationUtil::LocalizeString(text, StringFormat::Format(keyFormat, id));
}
}  // namespace

void ServiceGuildWarMatchData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    MatchID = JSONUtils::ToJSONInt(json, "id", 0);
    PlayerGuildName = JSONUtils::ToJSONString(json, "us_name", "");
    PlayerGuildRank = JSONUtils::ToJSONInt(json, "guild_rank", 0);
    PlayerGuildKills = JSONUtils::ToJSONInt(json, "us_kills", 0);
    PlayerGuildIcon = JSONUtils::ToJSONInt(json, "us_icon", 0);
    JSONObjectExtension_ServiceData::DeserializeField(json, "us_leaders", PlayerLeaders);
    OpponentGuildName = JSONUtils::ToJSONString(json, "them_name", "");
    OpponentGuildRank = JSONUtils::ToJSONInt(json, "enemy_guild_rank", 0);
    OpponentGuildKills = JSONUtils::ToJSONInt(json, "them_kills", 0);
    OpponentGuildIcon = JSONUtils::ToJSONInt(json, "them_icon", 0);
    JSONObjectExtension_ServiceData::DeserializeField(json, "them_leaders", OpponentLeaders);
    Result = JSONUtils::ToJSONInt(json, "result", MATCH_RESULT_MISSED);
    StartTime = JSONUtils::ToJSONLong(json, "start_time", 0);
    EndTime = JSONUtils::ToJSONLong(json, "end_time", 0);
}

void ServiceGuildWarData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    GuildWarID = JSONUtils::ToJSONInt(json, "id", 0);
    Name = Localised(JSONUtils::ToJSONString(json, "name", ""), "guild_war_{0}_name", GuildWarID);
    Description = Localised(JSONUtils::ToJSONString(json, "desc", ""), "guild_war_{0}_desc", GuildWarID);
    GuildRank = JSONUtils::ToJSONInt(json, "guild_rank", 0);
    GuildMatchRank = JSONUtils::ToJSONInt(json, "match_rank", 0);
    GuildPoints = JSONUtils::ToJSONInt(json, "guild_points", 0);
    PersonalPoints = JSONUtils::ToJSONInt(json, "personal_points", 0);
    EnergyAsset.reset();
    JSONObjectExtension_ServiceData::DeserializeField(json, "energy_prefab", EnergyAsset);
    JSONObjectPtr energy;
    if (json) json->TryGetField("energy", energy);
    EnergyName =
        Localised(JSONUtils::ToJSONString(energy, "display_name", ""), "guild_war_{0}_energy", GuildWarID);
    MaxEnergy = JSONUtils::ToJSONInt(energy, "max_value", 0);
    Energy = JSONUtils::ToJSONInt(energy, "current_value", 0);
    Matches.reset();
    ReadMatches(json);
    MatchStartTime = JSONUtils::ToJSONLong(json, "match_start_time", 0);
    MatchDuration = JSONUtils::ToJSONLong(json, "match_duration", 0);
    ReadCurrentMatch(json);
    MinimumGuildSizeReq = JSONUtils::ToJSONInt(json, "min_members", 0);
    VictoryPointFormat = JSONUtils::ToJSONInt(json, "rumble_victory_point_format", 0);
}

void ServiceGuildWarData::ReadMatches(const JSONObjectPtr& json) {
    if (!json || !json->HasField("guild_war_matches")) return;
    Matches =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceGuildWarMatchData>(json, "guild_war_matches");
    // The war's rank stands for the player's guild in every match.
    for (const auto& match : *Matches) match->PlayerGuildRank = GuildRank;
}

void ServiceGuildWarData::ReadCurrentMatch(const JSONObjectPtr& json) {
    JSONObjectPtr current;
    if (json && json->TryGetField("guild_war_current_match", current)) {
        CurrentMatch = std::make_shared<ServiceGuildWarMatchData>(current);
    } else {
        CurrentMatch = std::make_shared<ServiceGuildWarMatchData>();
    }
    CurrentMatch->PlayerGuildRank = GuildRank;
    CurrentMatch->StartTime = MatchStartTime;
}
