#pragma once
// A starter pack a new player may choose: a leader with a starting deck.
#include <string>
#include <vector>

#include "net/ServiceData.h"

class ServiceStarterPackData : public VyxCore::Data::ServiceData {
  public:
    int PackID = 0;
    std::string Name;
    std::string Description;
    // The leader's card id in decimal.
    std::string CommanderId;
    int IndexOrder = 0;
    // In the deck's order, duplicates kept.
    std::vector<int> CardIDs;

    ServiceStarterPackData() = default;
    explicit ServiceStarterPackData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    std::string ToString() const { return std::string(); }
};
