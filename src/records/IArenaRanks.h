#pragma once
// What the arena records ask of the arena manager: the ladder's level records. The arena manager
// implements it and registers itself when it starts; records never include the arena folder.
#include <memory>

#include "core/InterfaceSlots.h"

class ServicePVPLevelData;

class IArenaRanks : public Neighbour<IArenaRanks, "IArenaRanks"> {
  public:
    virtual ~IArenaRanks() = default;

    // The level record whose Id equals the level (below 2 looked up as 1), else the last of the
    // list sorted by Id; none only while the list is empty.
    virtual std::shared_ptr<const ServicePVPLevelData> GetRankData(int level) const = 0;

    // The registered ladder, or none before the arena manager has started.
};
