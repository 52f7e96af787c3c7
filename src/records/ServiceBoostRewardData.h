#pragma once
// One tier of the ad boost ladder (the configuration's "boost_reward"), with the ladder rule the
// ad manager applies when a rewarded boost ad completes.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/ServiceData.h"

class ServiceBoostRewardData : public VyxCore::Data::ServiceData {
  public:
    using Ladder = std::vector<std::shared_ptr<ServiceBoostRewardData>>;

    int Level = 0;
    // Coin bonus as a fraction (0.5 shows as +50%).
    float Gold = 0;
    float Card = 0;
    // Extra token chance, shown as (value + 1) to one decimal.
    float Token = 0;
    // Stone bonus in percent.
    float Stones = 0;
    // Seconds the boost lasts.
    int Duration = 0;

    ServiceBoostRewardData() = default;
    explicit ServiceBoostRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The boost level after an ad's bonus: never past the number of tiers, never below 0.
    static int RaisedBoostLevel(const Ladder& tiers, int currentLevel, int bonus);
    // When the boost at that level ends: `now` (the game clock, whole seconds) plus the Duration of
    // the first tier whose Level is the level; `now` itself when no tier matches.
    static std::int64_t BoostEndTime(const Ladder& tiers, int level, std::int64_t now);
};
