/*
 * Keeps statuses in a vector searched from the front; Set replaces on a matching key, so keys stay
 * unique and Find can stop at the first hit.
 */
#include "cardviews/CombatStatusTable.h"

#include <algorithm>

// The pointer aims into the vector, so adding or removing entries can invalidate it.
const ServiceCombatStatusData* CombatStatusTable::Find(std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void CombatStatusTable::Set(std::string key, ServiceCombatStatusData status) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(status);
            return;
        }
    }
    entries_.emplace_back(std::move(key), std::move(status));
}

void CombatStatusTable::RemoveFlag(std::string_view flag) {
    // Compares the stored flag, not the key, so "skill_boost" clears the entries of every skill
    // id.
    std::erase_if(entries_, [flag](const Entry& entry) { return entry.second.StatusFlag == flag; });
}
