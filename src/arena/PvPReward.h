#pragma once
// A leader reward: the leader card an arena unlock grants, at level 1.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "portraits/LeaderCard.h"
#include "records/ServiceCommanderUnlockData.h"

class PvPReward : public engine::Component {
  public:
    engine::Handle<LeaderCard> Leader;

    void initialize(const ServiceCommanderUnlockData& data);
    const ServiceCommanderUnlockData& model() const { return _model; }

  private:
    ServiceCommanderUnlockData _model;
};
