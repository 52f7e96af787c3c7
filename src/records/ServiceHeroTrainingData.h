#pragma once
// Leader training: the cost of one training level, one bonus at a training level, and the bonus
// ladder of one leader.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/ServiceData.h"

class ServiceHeroTrainingCostData : public VyxCore::Data::ServiceData {
  public:
    // The training level this cost applies to.
    int ID = 0;
    int TimeRequired = 0;
    int IngredientID = 0;
    int IngredientQuantity = 0;
    int PremiumInstantTrainingCost = 0;

    ServiceHeroTrainingCostData() = default;
    explicit ServiceHeroTrainingCostData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceHeroTrainingBoostLevelData : public VyxCore::Data::ServiceData {
  public:
    static constexpr std::string_view STAT_BOOST = "stat";
    static constexpr std::string_view SKILL_BOOST = "skill";
    static constexpr std::string_view DROP_BOOST = "drop";

    int Level = 0;
    std::string BoostType;
    std::string BoostID;
    float Multiplier = 0;
    // Above 0: the show (card IP) the bonus applies to.
    int IPModifier = 0;
    int HeroID = 0;

    ServiceHeroTrainingBoostLevelData() = default;
    explicit ServiceHeroTrainingBoostLevelData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // The level from the element; the rest from its "boost" object when it has one.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceHeroTrainingData : public VyxCore::Data::ServiceData {
  public:
    // The leader's card id.
    int HeroID = 0;
    std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>> BoostLevels;

    ServiceHeroTrainingData() = default;
    explicit ServiceHeroTrainingData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
