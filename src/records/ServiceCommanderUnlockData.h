#pragma once
// One leader offered for unlocking ("hero_store"); the card manager keeps them by ID.
#include "net/ServiceData.h"

class ServiceCommanderUnlockData : public VyxCore::Data::ServiceData {
  public:
    int ID = 0;
    // The value of "id" when the reply sends no "card_id".
    int CardID = 0;
    int PVPLevelReq = 0;
    int RegularCost = 0;
    // Only the value 1 marks a reward leader.
    bool IsReward = false;
    int Order = 0;

    ServiceCommanderUnlockData() = default;
    explicit ServiceCommanderUnlockData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
