#pragma once
// One rank of the top league: its number, name, the points at which it begins, its badge and the
// season reward it pays, with the flag that the player has claimed it.
#include <memory>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserItemData.h"

class ServiceSFCRankData : public VyxCore::Data::ServiceData {
  public:
    using UnitList = std::vector<std::shared_ptr<ServiceRewardUnitData>>;

    int SoftCurrency = 0;
    int HardCurrency = 0;
    bool Claimed = false;
    // A unit granted n times stands n times in a row, as the same object.
    UnitList Cards;
    UnitList Foils;
    std::vector<ServiceUserItemData> Items;
    UnitList LeaderTokens;
    std::string Name;
    int Rank = 0;
    int BasePoints = 0;
    ServiceAssetPrefabData AssetPrefabData;
    // Not filled from the reply.
    std::vector<std::shared_ptr<ServiceRewardData>> Rewards;

    ServiceSFCRankData() = default;
    explicit ServiceSFCRankData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

  private:
    void MapCards(const VyxCore::Data::JSONObjectPtr& json);
    void MapItems(const VyxCore::Data::JSONObjectPtr& json);
    void MapLeaderTokens(const VyxCore::Data::JSONObjectPtr& json);
};
