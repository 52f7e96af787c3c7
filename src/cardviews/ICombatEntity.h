#pragma once
// What the battle board asks of everything that carries battle statuses (card widgets, leader
// portraits): the whole list, one status, and lookups with the card's own values as fallback.
#include <optional>
#include <string>
#include <vector>

#include "records/ServiceCombatStatusData.h"

class ICombatEntity {
  public:
    virtual ~ICombatEntity() = default;
    // Replaces the whole table; none drops it.
    virtual void SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>& statuses) = 0;
    virtual void SetCombatStatus(const std::string& StatusFlag, int StatusValue,
                                 const std::string& StatusString) = 0;
    virtual std::vector<ServiceCombatStatusData> GetCombatStatusList() const = 0;
    virtual int GetCombatStatus(const std::string& StatusFlag, const std::string& StatusString) const = 0;
};
