/*
 * Pairs a card uid with a named flag, a number and an optional qualifier, filled from JSON by Map
 * or directly by the value constructor. Code that looks for a status compares StatusFlag with the
 * constants as exact text.
 */
#pragma once
// One status of one card in battle.
#include <optional>
#include <string>
#include <string_view>

#include "net/ServiceData.h"

class ServiceCombatStatusData : public VyxCore::Data::ServiceData {
  public:
    static constexpr std::string_view STATUS_WAIT = "wait";
    static constexpr std::string_view STATUS_HEALTH = "health";
    static constexpr std::string_view STATUS_BASE_HEALTH = "base_health";
    static constexpr std::string_view STATUS_ATTACK = "attack";
    static constexpr std::string_view STATUS_BASE_ATTACK = "base_attack";
    static constexpr std::string_view STATUS_BARRIER = "barrier";
    static constexpr std::string_view STATUS_SKILL = "skill_boost";
    static constexpr std::string_view STATUS_IMBUED = "imbued_value";

    int CardUID = 0;
    std::string StatusFlag = "ERROR";
    int StatusValue = 0;
    // A qualifier, the skill id for skill flags; unset unless "value" was a number.
    std::optional<std::string> StatusString;

    ServiceCombatStatusData() = default;
    explicit ServiceCombatStatusData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Unlike Map on an element without a numeric "value", this always sets StatusString, to an
    // empty text if the argument is left out; a caller that wants it unset has to reset it
    // afterwards.
    ServiceCombatStatusData(int cardUID, std::string statusFlag, int statusValue,
                            std::string statusString = "")
        : CardUID(cardUID),
          StatusFlag(std::move(statusFlag)),
          StatusValue(statusValue),
          StatusString(std::move(statusString)) {}

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    std::string ToString() const;
};
