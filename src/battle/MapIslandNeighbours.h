#pragma once
// What the campaign islands ask of the mission manager above their folder: a campaign's missions in
// order. The composition root registers the mission manager's answer; without one an island shows
// no nodes.
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

namespace Quobbly::Data {
class Mission;
}

class IMapIslandMissions : public Neighbour<IMapIslandMissions, "IMapIslandMissions"> {
  public:
    virtual ~IMapIslandMissions() = default;
    virtual std::vector<const Quobbly::Data::Mission*> CampaignMissions(int campaignID) const = 0;
};
