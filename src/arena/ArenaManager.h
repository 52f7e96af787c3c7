#pragma once
// Arena opponents, leagues and PvP levels. Starts at once; the state it owns arrives with the
// replies it reads: the player's arena record ("pvp_data") and the ladder's levels ("pvp_ranks").
#include <memory>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "records/IArenaRanks.h"
#include "records/PvpRankData.h"
#include "state/CardNeighbours.h"

class ServicePVPLevelData;

class ArenaManager : public GameManager, public IArenaRanks, public IArenaStanding {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // None before the first reply that carried "pvp_data".
    const std::optional<PlayerPvpData>& PlayerPvPData() const { return _playerPvpData; }
    // The levels, ascending by Id (equal ids in the server's order).
    const std::vector<std::shared_ptr<const ServicePVPLevelData>>& RankData() const { return _rankData; }

    // IArenaRanks.
    std::shared_ptr<const ServicePVPLevelData> GetRankData(int level) const override;
    // IArenaStanding.
    int PlayerArenaLevel() const override { return _playerPvpData ? _playerPvpData->Level : 0; }

  private:
    void Unregister();

    std::optional<PlayerPvpData> _playerPvpData;
    std::vector<std::shared_ptr<const ServicePVPLevelData>> _rankData;
};
