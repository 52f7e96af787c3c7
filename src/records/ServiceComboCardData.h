#pragma once
// A combo card: an owned card with its two ingredients, the battle uids that form it, its
// mastery stats and statuses; and one level of the combo mastery ladder.
#include <memory>
#include <optional>
#include <vector>

#include "records/Combo.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCombatStatusData.h"

class ServiceComboCardData : public ServiceCardData {
  public:
    int ComboCard1UID = 0;
    int ComboCard2UID = 0;
    int ComboCard1ID = 0;
    int ComboCard2ID = 0;
    // Shared with copies.
    std::shared_ptr<ServiceCardStatsData> MaxStats;
    std::shared_ptr<ServiceCardStatsData> NextMaxStats;
    std::optional<std::vector<ServiceCombatStatusData>> Status;

    ServiceComboCardData() = default;
    explicit ServiceComboCardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Given stats become the card's own (the same object) with their level.
    explicit ServiceComboCardData(const Combo& recipe, std::shared_ptr<ServiceCardStatsData> stats = nullptr);
    ServiceComboCardData(int resultID, int card1ID, int card2ID);
    ServiceComboCardData(const ServiceComboCardData& other);
    ServiceComboCardData& operator=(const ServiceComboCardData& other);

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceComboMasteryData : public VyxCore::Data::ServiceData {
  public:
    int Level = 0;
    // Mastery shards needed.
    int Cost = 0;
    // Days.
    float Time = 0.0f;
    float Boost = 0.0f;
    // An item that can pay instead, and how many of it.
    int ItemCostId = 0;
    int ItemCost = 0;

    ServiceComboMasteryData() = default;
    explicit ServiceComboMasteryData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
