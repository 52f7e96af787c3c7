#pragma once
// What the upgrade popup needs of higher folders.
#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class IUpgradeAchievements : public Neighbour<IUpgradeAchievements, "IUpgradeAchievements"> {
  public:
    virtual ~IUpgradeAchievements() = default;
    // A card reached the level.
    virtual void recordCardUpgrade(int level) = 0;
    // Two cards fused into one of the fusion tier.
    virtual void recordFusion(int fusionLevel) = 0;
};
