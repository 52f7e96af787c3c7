#pragma once
// A pending pick-one choice between reward options, which the player may reroll for gems; its
// options and their cards and mythic fragments.
#include <memory>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceUserItemData.h"

class ServiceAnimatedPrefabData;

class ServiceCardRewardData : public VyxCore::Data::ServiceData {
  public:
    // A card definition id.
    int ID = 0;
    int Level = 1;

    ServiceCardRewardData() = default;
    explicit ServiceCardRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceMythicFragmentRewardData : public VyxCore::Data::ServiceData {
  public:
    // 0 for a random fragment.
    int ID = 0;
    // The card set of a random fragment.
    std::string Set;
    int Quantity = 0;

    ServiceMythicFragmentRewardData() = default;
    explicit ServiceMythicFragmentRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceRewardChoiceOptionData : public VyxCore::Data::ServiceData {
  public:
    // Option n stands in the popup's n-th slot, counting from 1.
    int ID = 0;
    std::vector<std::shared_ptr<ServiceCardRewardData>> Cards;
    std::vector<ServiceUserItemData> Items;
    std::vector<std::shared_ptr<ServiceMythicFragmentRewardData>> MythicFragments;

    ServiceRewardChoiceOptionData() = default;
    explicit ServiceRewardChoiceOptionData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceRewardChoiceData : public VyxCore::Data::ServiceData {
  public:
    int UserID = 0;
    // Sent back with the picked option's ID.
    int Type = 0;
    std::vector<std::shared_ptr<ServiceRewardChoiceOptionData>> Options;
    std::shared_ptr<ServiceAnimatedPrefabData> OpenEffect;
    int RerollHCCost = 0;
    bool LimitedRerolls = false;
    // Counts only when rerolls are limited.
    int RerollsRemaining = 0;

    ServiceRewardChoiceData() = default;
    explicit ServiceRewardChoiceData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
