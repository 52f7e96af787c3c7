#pragma once
// A card's shown stats, as sent or computed from the catalogue; a level-up summary; one rarity's
// row of a cost table.
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceSkillData.h"

class ServiceCardStatsData : public VyxCore::Data::ServiceData {
  public:
    int CardID = 0;
    int Health = 0;
    int Attack = 0;
    int Level = 0;
    int Power = 0;
    int MasteryLevel = 0;
    // 0 stands for the definition's rarity (and maximum level).
    int _rarity = 0;
    int _maxLevel = 0;
    std::vector<ServiceSkillData> Skills;

    ServiceCardStatsData() = default;
    explicit ServiceCardStatsData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // The catalogue form: the definition's stats at a level, keeping the requested level.
    static ServiceCardStatsData FromCatalog(int cardID, int level);

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Stored on first use from the definition when 0.
    int Rarity();
    void SetRarity(int rarity) { _rarity = rarity; }
    int MaxLevel();
    int DisplayLevel();
    int DisplayMaxLevel();
    int FusionLevel();
    int MaxFusionLevel();

    void UpdateOnBattleResume(int baseAttack, int baseHealth, int baseRarity);
};

class ServiceCardLevelUpData : public VyxCore::Data::ServiceData {
  public:
    int UnitIndex = -1;
    int NumLevelUps = 0;
    int NewSP = 0;
    int NewCost = 0;

    ServiceCardLevelUpData() = default;
    explicit ServiceCardLevelUpData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

// Costs[i]: going from level i to i + 1 (upgrade tables), or recycling a card of level i.
class ServiceCardUpgradeCostData : public VyxCore::Data::ServiceData {
  public:
    int Rarity = 0;
    std::vector<int> Costs;

    ServiceCardUpgradeCostData() = default;
    explicit ServiceCardUpgradeCostData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
