#pragma once
// Kinds of card. The general serializer reads and writes them by their wire names.
#include <nlohmann/json_fwd.hpp>

enum class CardType : int {
    None = 0,
    Character = 1,
    Object = 2,
    Power = 3,
    Combo = 4,
    Commander = 5,
    Defense = 6,
    UpgradeBoost = 7,
};

// Through CardTypeEnumConverter (net/JsonConverter.h).
void from_json(const nlohmann::json& j, CardType& value);
void to_json(nlohmann::json& j, const CardType& value);
