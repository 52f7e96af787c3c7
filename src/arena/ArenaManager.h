#pragma once
// Arena opponents, leagues and PvP levels. Starts at once; the state it owns arrives with the
// replies it reads: the player's arena record ("pvp_data"), the ladder's levels ("pvp_ranks") and
// the top league's ranks ("pvp_sfc_ranks").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/LeaveNeighbours.h"
#include "battle/AutoBattleNeighbours.h"
#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "records/PvpRankData.h"
#include "state/CardNeighbours.h"

class ClaimSFCSeasonRewardResponse;
class GetArenaOpponentResponse;
class GetRankingsResponse;
class RefreshArenaOpponentResponse;
class ServiceOpponentData;
class ServicePVPLevelData;
class StartArenaBattleResponse;

class ArenaManager : public GameManager,
                     public IArenaRanks,
                     public IArenaStanding,
                     public IArenaLeague,
                     public IArenaNextBattle,
                     public IAutoBattleArena {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // Prefix of a top-league rank's title key under "Strings/".
    static constexpr std::string_view SFC_RANK_TITLE = "sfc_rank_";
    // Attribution events: an arena battle, and the first reply that reaches level 5, 10 or 15.
    static constexpr std::string_view kLevel5Token = "adjust.q7lv05";
    static constexpr std::string_view kLevel10Token = "adjust.q7lv10";
    static constexpr std::string_view kLevel15Token = "adjust.q7lv15";

    // Raised inside the reply's dispatch whenever a reply replaced the player's arena record.
    engine::UiEvent<const PlayerPvpData&> PvpDataUpdated;

    // None before the first reply that carried "pvp_data".
    const std::optional<PlayerPvpData>& PlayerPvPData() const override { return _playerPvpData; }
    // The levels, ascending by Id (equal ids in the server's order).
    const std::vector<std::shared_ptr<const ServicePVPLevelData>>& RankData() const { return _rankData; }

    // IArenaRanks.
    std::shared_ptr<const ServicePVPLevelData> GetRankData(int level) const override;
    // The level record of the player's arena level; none without a ladder.
    std::shared_ptr<const ServicePVPLevelData> PlayerPvPLevelData() const;
    // IArenaLeague.
    const std::optional<SFCRankList>& SFCRankData() const override { return _sfcRankData; }
    int GetSFCRank(int points) const override;
    // IArenaStanding.
    int PlayerArenaLevel() const override { return _playerPvpData ? _playerPvpData->Level : 0; }

    // The record's win streak and its bonus while the game clock is before its end time, else 0.
    int WinStreak() const;
    float WinStreakBonus() const;
    // Some rank at or above the season's best (MaxSFCRank above 0) whose rewards wait.
    bool HasClaimableSFCSeasonRewards() const;
    // The first platinum level; none when no level is.
    std::shared_ptr<const ServicePVPLevelData> GetPlatinumRank() const;
    // The last successful "getRankings" reply.
    const std::shared_ptr<GetRankingsResponse>& GlobalRankings() const { return _globalRankings; }

    // The other requests (ArenaManagerRequests.cpp). Each sends nothing and answers false without
    // a server, and those that fight the current opponent also without one.
    bool StartPracticeBattle(std::function<void(StartArenaBattleResponse&)> callback);
    bool StartGuildBattle(int opponentId, std::function<void(StartArenaBattleResponse&)> callback);
    bool RefreshArenaOpponent(std::function<void(RefreshArenaOpponentResponse&)> callback);
    bool GetArenaOpponent(std::function<void(GetArenaOpponentResponse&)> callback = {});
    // Answered from the cache while the game clock is before its update time; a reply with a false
    // result keeps the old cache, and the callback gets the reply either way.
    void GetGlobalRankings(std::function<void(GetRankingsResponse&)> callback);
    bool ClaimSFCSeasonRewards(int rank, std::function<void(ClaimSFCSeasonRewardResponse&)> callback);

    // The arena's fight against its current opponent (ArenaManagerBattles.cpp).
    // The first of the last "hunting_targets"; none once a list came empty.
    const std::shared_ptr<ServiceOpponentData>& PVPOpponent() const { return _pvpOpponent; }
    // Sends "startHuntingBattle" against the current opponent; without one, or without a server,
    // nothing is sent and the answer is false.
    bool StartArenaBattle(std::function<void(StartArenaBattleResponse&)> callback);
    // IArenaNextBattle.
    bool StartArenaBattle(NextBattleCallback callback) override;

    // Auto-battles against the current opponent (ArenaManagerAutoBattle.cpp): the arena-battle
    // attribution event, then "startHuntingBattle" with "auto_battle"; nothing is sent, and the
    // handle is empty, without an opponent.
    engine::RoutineHandle StartAutoBattle(int battles, AutoBattleCallback callback) override;
    static constexpr std::string_view kArenaBattleToken = "adjust.q7arbt";

  private:
    void Unregister();
    // "hunting_targets": the first becomes the opponent and "HUNTING_RIVALS_UPDATED" goes out.
    void ReadOpponent(VyxCore::Data::JSONObject& response);
    // The attribution event of a level step onto 5, 10 or 15 from a known earlier level.
    void SendLevelEvent(int before);
    // The game clock's seconds; 0 without one.
    static std::int64_t GameClock();
    void OnRankings(GetRankingsResponse& reply, const std::function<void(GetRankingsResponse&)>& callback);
    std::shared_ptr<ServiceOpponentData> _pvpOpponent;

    std::optional<PlayerPvpData> _playerPvpData;
    std::vector<std::shared_ptr<const ServicePVPLevelData>> _rankData;
    std::optional<SFCRankList> _sfcRankData;
    std::shared_ptr<GetRankingsResponse> _globalRankings;
};
