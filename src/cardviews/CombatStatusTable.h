#pragma once
// A card's battle statuses by key (flag followed by its string: "health", "skill_boost" + a skill
// id), in the order their keys were first added. Setting an existing key replaces the status in
// its place.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/ServiceCombatStatusData.h"

class CombatStatusTable {
  public:
    using Entry = std::pair<std::string, ServiceCombatStatusData>;

    static std::string KeyOf(std::string_view flag, std::string_view string) {
        return std::string(flag) + std::string(string);
    }
    static std::string KeyOf(const ServiceCombatStatusData& status) {
        return KeyOf(status.StatusFlag, status.StatusString.value_or(std::string()));
    }

    void reserve(std::size_t n) { entries_.reserve(n); }
    const ServiceCombatStatusData* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string key, ServiceCombatStatusData status);
    // Removes every status whose flag is `flag`.
    void RemoveFlag(std::string_view flag);
    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }

  private:
    std::vector<Entry> entries_;
};
