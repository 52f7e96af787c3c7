#pragma once
// The reward of one day of a login-bonus calendar, or the calendar's final reward; converts into a
// reward record for the reward popup.
#include <memory>
#include <optional>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserItemData.h"

class FieldFilter;

class ServiceLoginBonusRewardData : public VyxCore::Data::ServiceData {
  public:
    using UnitList = std::vector<std::shared_ptr<ServiceRewardUnitData>>;

    int Day = 1;
    int Month = 1;
    int PurchaseCost = 0;
    bool IsClaimed = false;
    std::vector<ServiceRewardPackData> Packs;
    // ToRewardData hands these very units on.
    UnitList Cards;
    UnitList Foils;
    bool HideCard = false;
    std::optional<ServiceUserItemData> Item;
    // -1: a random leader.
    int LeaderTokenID = 0;
    int LeaderXP = 0;
    int HardCurrency = 0;
    int SalvagePoints = 0;
    int SoftCurrency = 0;

    ServiceLoginBonusRewardData() = default;
    explicit ServiceLoginBonusRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Currencies, cards, the first pack, the item, salvage and the leader token; foils, further
    // packs, HideCard and PurchaseCost are not carried over.
    std::shared_ptr<ServiceRewardData> ToRewardData() const;

  private:
    void MapPacks(const FieldFilter& fields);
    void MapLeaderToken(const FieldFilter& fields);
};
