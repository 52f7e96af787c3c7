#pragma once
// One card as it takes part in a battle, and the compact state of one card in the snapshot of an
// interrupted battle.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/ServiceCardData.h"
#include "records/ServiceCombatStatusData.h"

class ServiceCombatCardMapData : public ServiceCardData {
  public:
    std::optional<std::string> _Name;
    std::shared_ptr<ServiceCardStatsData> _BaseStats;
    // One status per flag.
    std::shared_ptr<std::map<std::string, ServiceCombatStatusData>> _Status;

    ServiceCombatCardMapData() = default;
    explicit ServiceCombatCardMapData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    ServiceCombatCardMapData(const ServiceCombatCardMapData& other);
    ServiceCombatCardMapData& operator=(const ServiceCombatCardMapData& other);
    ServiceCombatCardMapData(int cardUID, int cardID, int level);
    // The board's leaders: the stats, built from the catalogue at that level, take the health.
    ServiceCombatCardMapData(int cardUID, int cardID, int level, int health,
                             std::optional<std::string> name = std::nullopt);

    // The entry object itself holds the stats; a nested "stats" does not survive.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The catalogue card's localised name when none was given.
    std::string Name() const;
    void SetName(std::optional<std::string> name) { _Name = std::move(name); }
    // The card's Stats when no base stats were set.
    ServiceCardStatsData& BaseStats();
    void SetBaseStats(std::shared_ptr<ServiceCardStatsData> stats) { _BaseStats = std::move(stats); }
    std::map<std::string, ServiceCombatStatusData>& Status();

    // A later status of a flag replaces an earlier one.
    void SetStatus(const std::vector<ServiceCombatStatusData>* statuses);
    std::string ToString() const;
};

class ServiceCombatPreviousCardData : public VyxCore::Data::ServiceData {
  public:
    // The member key minus 1: members are keyed by uid + 1.
    int CardUID = 0;
    std::vector<ServiceCombatStatusData> Status;
    int BaseAttack = 0;
    int BaseDefense = 0;
    // 0: unchanged.
    int BaseRarity = 0;

    ServiceCombatPreviousCardData() = default;
    explicit ServiceCombatPreviousCardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The resume merge the battle record performs into the matching card map entry.
    void MergeInto(ServiceCombatCardMapData& entry) const;
};
