#pragma once
// One entry of a card box's pool: a card (or, for entries of the offer's "item" list, an item)
// with its level and how many of it the box holds.
#include "net/ServiceData.h"

class ServiceBoxPoolData : public VyxCore::Data::ServiceData {
  public:
    // A card definition id, or an item id when IsItem.
    int ID = 0;
    int Level = 1;
    int Count = 0;
    // Set by the offer, not read.
    bool IsItem = false;

    ServiceBoxPoolData() = default;
    explicit ServiceBoxPoolData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
