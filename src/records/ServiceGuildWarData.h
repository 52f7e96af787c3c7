#pragma once
// A guild war as the player's guild sees it (rank, points, energy, its matches and the current
// match), and one timed match against an opponent guild.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/PvpRankData.h"
#include "records/ServiceAssetPrefabData.h"

class FieldFilter;

class ServiceGuildWarMatchData : public VyxCore::Data::ServiceData {
  public:
    static constexpr int MATCH_RESULT_MISSED = 0;
    static constexpr int MATCH_RESULT_WIN = 1;
    static constexpr int MATCH_RESULT_LOSS = 2;

    int MatchID = 0;
    std::string PlayerGuildName;
    int PlayerGuildRank = 0;
    int PlayerGuildKills = 0;
    int PlayerGuildIcon = 0;
    std::vector<ServiceRankLeaderboardData> PlayerLeaders;
    std::string OpponentGuildName;
    int OpponentGuildRank = 0;
    int OpponentGuildKills = 0;
    int OpponentGuildIcon = 0;
    std::vector<ServiceRankLeaderboardData> OpponentLeaders;
    int Result = MATCH_RESULT_MISSED;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

    ServiceGuildWarMatchData() = default;
    explicit ServiceGuildWarMatchData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceGuildWarData : public VyxCore::Data::ServiceData {
  public:
    using MatchList = std::vector<std::shared_ptr<ServiceGuildWarMatchData>>;

    int GuildWarID = 0;
    std::string Name;
    std::string Description;
    int GuildRank = 0;
    int GuildMatchRank = 0;
    int GuildPoints = 0;
    int PersonalPoints = 0;
    std::optional<ServiceAssetPrefabData> EnergyAsset;
    std::string EnergyName;
    int MaxEnergy = 0;
    int Energy = 0;
    // None when the reply has no "guild_war_matches".
    std::optional<MatchList> Matches;
    std::int64_t MatchStartTime = 0;
    std::int64_t MatchDuration = 0;
    // Always present once mapped.
    std::shared_ptr<ServiceGuildWarMatchData> CurrentMatch;
    int MinimumGuildSizeReq = 0;
    int VictoryPointFormat = 0;

    ServiceGuildWarData() = default;
    explicit ServiceGuildWarData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    // Map's reads over an object whose names were already gathered (an event holds its war's
    // members among its own); the raw text is left to the caller.
    void MapFields(const FieldFilter& fields);

    // Replace Matches and CurrentMatch from an object's "guild_war_matches" and
    // "guild_war_current_match", with the war's rank (and match start) put into them; Map reads
    // them this way, and the guild war manager from its reply's own keys. Matches stays when the
    // object has no match list.
    void ReadMatches(const VyxCore::Data::JSONObjectPtr& json);
    void ReadCurrentMatch(const VyxCore::Data::JSONObjectPtr& json);
};
