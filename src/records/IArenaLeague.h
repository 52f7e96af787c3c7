#pragma once
// What views below the arena folder ask of the arena manager about the player's standing: the
// player's arena record and the top league's ranks. The arena manager fills the slot while it is
// started; an empty slot reads as no record and no rank table.
#include <memory>
#include <optional>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class PlayerPvpData;
class ServiceSFCRankData;

class IArenaLeague : public Neighbour<IArenaLeague, "IArenaLeague"> {
  public:
    using SFCRankList = std::vector<std::shared_ptr<const ServiceSFCRankData>>;

    virtual ~IArenaLeague() = default;
    // None before the first reply that carried "pvp_data".
    virtual const std::optional<PlayerPvpData>& PlayerPvPData() const = 0;
    // Ascending by Rank; none before the first reply that carried "pvp_sfc_ranks".
    virtual const std::optional<SFCRankList>& SFCRankData() const = 0;
    // The position of the last rank whose BasePoints is at most the points; -1 when there is none.
    virtual int GetSFCRank(int points) const = 0;
};
