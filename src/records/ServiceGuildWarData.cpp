/*
 * Fills a guild war, its match list and its current match from JSON. Map runs the base mapping and
 * then hands a field filter to MapFields, which reads the war's own values first and the matches
 * afterwards. The order matters because the war's id builds the translation terms, and its rank
 * and match start are copied into match records. ReadMatches and ReadCurrentMatch can also be
 * called on their own, and then use the rank and start time the war already holds.
 */
#include "records/ServiceGuildWarData.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {
// The translation under "Strings/guild_war_<id><suffix>", else the server's text.
std::string Localised(const std::string& text, int id, std::string_view suffix) {
    // Id 12 with suffix "_name" gives the term "guild_war_12_name".
    std::string term = "guild_war_";
    term += std::to_string(id);
    term += suffix;
    return LocalizationUtil::LocalizeString(text, term);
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
    // MapFields does not run the base mapping, so a caller that goes straight to it must do that
    // itself if it is wanted.
    MapFields(FieldFilter(json));
}

void ServiceGuildWarData::MapFields(const FieldFilter& fields) {
    // Must be read before the three Localised calls below, which build their terms from it.
    GuildWarID = fields.Int("id", 0);
    Name = Localised(fields.String("name", ""), GuildWarID, "_name");
    Description = Localised(fields.String("desc", ""), GuildWarID, "_desc");
    GuildRank = fields.Int("guild_rank", 0);
    GuildMatchRank = fields.Int("match_rank", 0);
    GuildPoints = fields.Int("guild_points", 0);
    PersonalPoints = fields.Int("personal_points", 0);
    // Cleared first so that an asset from an earlier reply cannot outlive one without
    // "energy_prefab".
    EnergyAsset.reset();
    fields.Deserialize("energy_prefab", EnergyAsset);
    JSONObjectPtr energy;
    fields.TryGet("energy", energy);
    EnergyName = Localised(JSONUtils::ToJSONString(energy, "display_name", ""), GuildWarID, "_energy");
    MaxEnergy = JSONUtils::ToJSONInt(energy, "max_value", 0);
    Energy = JSONUtils::ToJSONInt(energy, "current_value", 0);
    // ReadMatches leaves Matches alone when the key is missing, so the old list has to be dropped
    // here.
    Matches.reset();
    if (fields.Has("guild_war_matches")) ReadMatches(fields.Node());
    MatchStartTime = fields.Long("match_start_time", 0);
    MatchDuration = fields.Long("match_duration", 0);
    // ReadCurrentMatch looks the key up again, so a yes here need not be certain. Either way the
    // war ends up with a match object carrying its rank and start time.
    if (fields.MayHave("guild_war_current_match")) {
        ReadCurrentMatch(fields.Node());
    } else {
        CurrentMatch = std::make_shared<ServiceGuildWarMatchData>();
        CurrentMatch->PlayerGuildRank = GuildRank;
        CurrentMatch->StartTime = MatchStartTime;
    }
    MinimumGuildSizeReq = fields.Int("min_members", 0);
    VictoryPointFormat = fields.Int("rumble_victory_point_format", 0);
}

void ServiceGuildWarData::ReadMatches(const JSONObjectPtr& json) {
    if (!json || !json->HasField("guild_war_matches")) return;
    // The rank set below overwrites what the match read itself: war rank 4 over a match's
    // "guild_rank" 9 leaves 4. Start times in the list stay the matches' own.
    Matches =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceGuildWarMatchData>(json, "guild_war_matches");
    // The war's rank stands for the player's guild in every match.
    for (const auto& match : *Matches) match->PlayerGuildRank = GuildRank;
}

void ServiceGuildWarData::ReadCurrentMatch(const JSONObjectPtr& json) {
    JSONObjectPtr current;
    if (json && json->TryGetField("guild_war_current_match", current)) {
        // A new object replaces the old one, so a holder of the previous pointer keeps the
        // previous match.
        CurrentMatch = std::make_shared<ServiceGuildWarMatchData>(current);
    } else {
        CurrentMatch = std::make_shared<ServiceGuildWarMatchData>();
    }
    CurrentMatch->PlayerGuildRank = GuildRank;
    CurrentMatch->StartTime = MatchStartTime;
}
