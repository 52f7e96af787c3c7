#pragma once
// Arena opponents, leagues and PvP levels. Starts at once; the state it owns arrives with the
// replies it reads: the player's arena record ("pvp_data"), the ladder's levels ("pvp_ranks") and
// the top league's ranks ("pvp_sfc_ranks").
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/LeaveNeighbours.h"
#include "battle/AutoBattleNeighbours.h"
#include "core/GameManager.h"
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "records/PvpRankData.h"
#include "state/CardNeighbours.h"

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
    static constexpr std::string_view kArenaBattleToken = "q7arbt";

  private:
    void Unregister();
    // "hunting_targets": the first becomes the opponent and "HUNTING_RIVALS_UPDATED" goes out.
    void ReadOpponent(VyxCore::Data::JSONObject& response);
    std::shared_ptr<ServiceOpponentData> _pvpOpponent;

    std::optional<PlayerPvpData> _playerPvpData;
    std::vector<std::shared_ptr<const ServicePVPLevelData>> _rankData;
    std::optional<SFCRankList> _sfcRankData;
};
