#pragma once
// The grants of a store offer outside bundles: a leader-token grant ("hero_xp") and an item grant
// ("item"). They travel together inside the offer's contents.
#include <string>

#include "net/ServiceData.h"

class ServiceStoreItemHeroXPData : public VyxCore::Data::ServiceData {
  public:
    // A leader card id in decimal, or "random".
    std::string CommanderID;
    std::string Name;
    int RewardQuantity = 0;

    ServiceStoreItemHeroXPData() = default;
    explicit ServiceStoreItemHeroXPData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Neither empty nor "random".
    bool HasLeader() const { return !CommanderID.empty() && CommanderID != "random"; }
};

class ServiceStoreItemInventoryData : public VyxCore::Data::ServiceData {
  public:
    int InventoryId = 0;
    int RewardQuantity = 0;

    ServiceStoreItemInventoryData() = default;
    explicit ServiceStoreItemInventoryData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
