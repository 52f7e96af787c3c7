#pragma once
// What the server grants in one go: currencies, energy, cards and foils, items, experience,
// salvage, arena and guild-war points, packs, event points and leader tokens, with an optional
// opening animation, banner and title. One counted unit of it is a ServiceRewardUnitData.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceUserItemData.h"

class ServiceAnimatedPrefabData;

class ServiceRewardUnitData : public VyxCore::Data::ServiceData {
  public:
    int ID = 0;
    bool IsRandom = false;
    int FoilID = 0;
    int Level = 1;
    // The count, experience or points.
    int Number = 1;
    // How many times the unit is granted.
    int Amount = 1;
    int Order = 999;
    bool IsFoil = false;

    ServiceRewardUnitData() = default;
    explicit ServiceRewardUnitData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceRewardData : public VyxCore::Data::ServiceData {
  public:
    using UnitList = std::vector<std::shared_ptr<ServiceRewardUnitData>>;

    int SoftCurrency = 0;
    int HardCurrency = 0;
    int Energy = 0;
    // A unit granted n times stands n times in a row, as the same object.
    UnitList Cards;
    UnitList Foils;
    std::vector<ServiceUserItemData> Items;
    int XP = 0;
    int SalvagePoints = 0;
    int ArenaRating = 0;
    int ArenaPoints = 0;
    int GuildWarPoints = 0;
    int Pack = 0;
    int StarterPack = 0;
    std::shared_ptr<ServiceRewardUnitData> EventPoints;
    std::optional<ServiceAssetPrefabData> BannerPrefab;
    UnitList LeaderTokens;
    std::shared_ptr<ServiceAnimatedPrefabData> OpenEffect;
    std::string Title;

    ServiceRewardData() = default;
    explicit ServiceRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    std::shared_ptr<VyxCore::Data::ServiceData> Create(const VyxCore::Data::JSONObjectPtr& json) override;

    // Energy, foils, guild-war points, the banner, the opening animation and the title do not
    // count; with excludePVP arena rating and points do not either.
    bool IsEmpty(bool excludePVP = false) const;
};
