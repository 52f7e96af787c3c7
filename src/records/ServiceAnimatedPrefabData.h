#pragma once
// An animated opening effect: an object template with an animation and a sound.
#include <string>

#include "net/ServiceData.h"

class ServiceAnimatedPrefabData : public VyxCore::Data::ServiceData {
  public:
    std::string PrefabName;
    std::string AnimationName;
    int BundleID = 0;
    std::string Sound;

    ServiceAnimatedPrefabData() = default;
    explicit ServiceAnimatedPrefabData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
