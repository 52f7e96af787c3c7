#pragma once
// A player's standing on the arena ladder, the player's own arena state with its win streak, and
// one leaderboard row. Plain records read by the general serializer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/InventoryCard.h"
#include "records/ServiceAssetPrefabData.h"

class PvpRankData {
  public:
    int Rank = 0;
    int Level = 0;
    int PVPPoints = 0;
    int PlatinumPoints = 0;
    std::vector<TrophyData> Trophies;

    virtual ~PvpRankData() = default;
    PvpRankData() = default;
    PvpRankData(const PvpRankData&) = default;
    PvpRankData& operator=(const PvpRankData&) = default;

    // The rating on a platinum level (as the arena manager's level record of Level says), else the
    // points; the points while no ladder is registered.
    int Points() const;

    QUOBBLY_JSON_FIELDS(PvpRankData, (Rank, "rank"), (Level, "level"), (PVPPoints, "points"),
                        (PlatinumPoints, "rating"), (Trophies, "trophy_data"))
};

struct PvpWinStreakData {
    int WinStreakWins = 0;
    int WinStreakMaxWins = 0;
    std::int64_t WinStreakEndTime = 0;
    float WinStreakBonus = 0.0f;

    QUOBBLY_JSON_FIELDS(PvpWinStreakData, (WinStreakWins, "wins"), (WinStreakMaxWins, "max_wins"),
                        (WinStreakEndTime, "end_time"), (WinStreakBonus, "bonus"))
};

class PlayerPvpData : public PvpRankData {
  public:
    int NextLevelPoints = 0;
    int WinCount = 0;
    // Top-league rank.
    int SFCRank = 0;
    int SFCRankUnlockRemainingBattles = 0;
    int SFCRankUnlockBattleCount = 0;

    // The stored highest top-league rank when it is 0 or more, else the current one.
    int MaxSFCRank() const { return _maxSFCRank >= 0 ? _maxSFCRank : SFCRank; }
    const std::optional<PvpWinStreakData>& WinStreak() const { return _winStreakData; }
    int WinStreakWins() const { return _winStreakData ? _winStreakData->WinStreakWins : 0; }
    int WinStreakMaxWins() const { return _winStreakData ? _winStreakData->WinStreakMaxWins : 0; }
    std::int64_t WinStreakEndTime() const { return _winStreakData ? _winStreakData->WinStreakEndTime : 0; }
    float WinStreakBonus() const { return _winStreakData ? _winStreakData->WinStreakBonus : 0.0f; }

    QUOBBLY_JSON_FIELDS(PlayerPvpData, (Rank, "rank"), (Level, "level"), (PVPPoints, "points"),
                        (PlatinumPoints, "rating"), (Trophies, "trophy_data"),
                        (_winStreakData, "winstreak_data"), (NextLevelPoints, "next_level_points"),
                        (WinCount, "win_count"), (SFCRank, "sfc_rank"), (_maxSFCRank, "max_sfc_rank"),
                        (SFCRankUnlockRemainingBattles, "sfc_rank_unlock_battles_remaining"),
                        (SFCRankUnlockBattleCount, "sfc_rank_unlock_battles_amount"))

  private:
    std::optional<PvpWinStreakData> _winStreakData;
    int _maxSFCRank = 0;
};

class ServiceRankLeaderboardData : public PvpRankData {
  public:
    int UserId = 0;
    std::string Stat;
    float Percentage = 0.0f;
    std::string Name;
    std::optional<CardId> Commander;
    int GuildID = 0;
    int GuildIcon = 0;

    QUOBBLY_JSON_FIELDS(ServiceRankLeaderboardData, (Rank, "rank"), (Level, "level"), (PVPPoints, "points"),
                        (PlatinumPoints, "rating"), (Trophies, "trophy_data"), (UserId, "user_id"),
                        (Stat, "stat"), (Percentage, "p"), (Name, "name"), (Commander, "commander"),
                        (GuildID, "faction_id"), (GuildIcon, "icon"))
};
