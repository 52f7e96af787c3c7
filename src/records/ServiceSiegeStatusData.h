#pragma once
// A guild siege as the player's guild sees it ("guild_siege_status"): attacks, points and ranks of
// both guilds, the guild's own locations, the enemy's and those still available; with the held
// location and its island. None of them keeps its raw text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceGuildMemberData.h"

class ServiceSiegeLocationIslandData : public VyxCore::Data::ServiceData {
  public:
    int LocationID = 0;
    std::string Name;
    int BattlegroundID = 0;
    int BundleID = 0;
    std::string Terrain;
    std::string Island;
    std::string Background;
    std::string Sky;

    ServiceSiegeLocationIslandData() = default;
    explicit ServiceSiegeLocationIslandData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceSiegeLocationData : public VyxCore::Data::ServiceData {
  public:
    int GuildID = 0;
    int SlotID = 0;
    int LocationID = 0;
    int Health = 0;
    int MaxHealth = 0;
    int BonusPoints = 0;
    // None when "data" is absent or null.
    std::shared_ptr<ServiceSiegeLocationIslandData> Island;

    ServiceSiegeLocationData() = default;
    explicit ServiceSiegeLocationData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // None, not empty, without "users".
    const std::optional<std::vector<ServiceGuildMemberData>>& Defenders() const { return _defenders; }
    void SetDefenders(std::optional<std::vector<ServiceGuildMemberData>> defenders) {
        _defenders = std::move(defenders);
    }

  private:
    std::optional<std::vector<ServiceGuildMemberData>> _defenders;
};

class ServiceSiegeStatusData : public VyxCore::Data::ServiceData {
  public:
    int NumAttacks = 0;
    int MaxAttacks = 0;
    int Points = 0;
    int EndRank = 0;
    int OpponentEndRank = 0;
    int PlayerGuildRank = 0;
    int OpponentGuildID = 0;
    int OpponentPoints = 0;
    // A guild icon id.
    int OpponentGuildIcon = 0;
    std::string OpponentGuildName;
    int OpponentGuildRank = 0;
    int DefenseDeckID = 0;
    std::vector<std::shared_ptr<ServiceSiegeLocationData>> Locations;
    std::vector<std::shared_ptr<ServiceSiegeLocationData>> EnemyLocations;
    std::vector<std::shared_ptr<ServiceSiegeLocationIslandData>> AvailableLocations;
    // Set by Map from the list sizes; not kept up when the lists change.
    bool IsParticipating = false;
    bool IsMatched = false;
    int MinimumMemberReq = 0;
    int LastUpdateTime = 0;
    int LastEnemyUpdateTime = 0;

    ServiceSiegeStatusData() = default;
    explicit ServiceSiegeStatusData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
