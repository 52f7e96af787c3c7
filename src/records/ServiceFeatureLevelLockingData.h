#pragma once
// One entry of the configuration's "feature_lock": the player level that unlocks a feature. Map
// does not keep the raw text.
#include <string>

#include "net/ServiceData.h"

class ServiceFeatureLevelLockingData : public VyxCore::Data::ServiceData {
  public:
    std::string Feature;
    int Level = 0;

    ServiceFeatureLevelLockingData() = default;
    explicit ServiceFeatureLevelLockingData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    ServiceFeatureLevelLockingData(std::string feature, int level)
        : Feature(std::move(feature)), Level(level) {}
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
