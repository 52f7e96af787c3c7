#pragma once
// One icon a guild can choose ("guild_icons").
#include <string>

#include "net/ServiceData.h"

class ServiceGuildIconData : public VyxCore::Data::ServiceData {
  public:
    int IconId = 0;
    std::string Name;

    ServiceGuildIconData() = default;
    explicit ServiceGuildIconData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
