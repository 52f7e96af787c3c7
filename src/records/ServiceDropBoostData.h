#pragma once
// A drop boost tier: its level and the coin, card and token texts. No reply fills it yet.
#include <string>

#include "net/ServiceData.h"

class ServiceDropBoostData : public VyxCore::Data::ServiceData {
  public:
    int Level = 0;
    std::string Gold;
    std::string Card;
    std::string Token;

    ServiceDropBoostData() = default;
    explicit ServiceDropBoostData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
