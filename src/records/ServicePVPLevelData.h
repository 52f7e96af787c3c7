#pragma once
// One level (tier) of the arena ladder: the points that complete it, what a win and a loss move,
// its coin reward, and whether it is a platinum level whose standing counts as a rating.
#include <string>

#include "net/ServiceData.h"

class ServicePVPLevelData : public VyxCore::Data::ServiceData {
  public:
    int Id = 0;
    // Not sent, so always 0: the lower end of a level's bar, as points count within the level.
    int BasePoints = 0;
    int MaxPoints = 0;
    int CannotDropLevel = 0;
    int Gold = 0;
    int WinPoints = 0;
    int LosePoints = 0;
    int RechargeTime = 0;
    std::string Image;
    int DefenseCardLevel = 0;
    bool IsPlatinum = false;
    int PlatinumRating = 0;

    ServicePVPLevelData() = default;
    explicit ServicePVPLevelData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
