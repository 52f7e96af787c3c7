#pragma once
// The reward of a mission or of a mastery step: a card, gold or (for the configuration's mastery
// rewards) an item. Read by the general serializer; "gold" decides the kind.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace jsonnode {
class Node;
}

class ServiceMissionRewardData {
  public:
    static constexpr std::string_view TYPE_CARD = "card";
    static constexpr std::string_view TYPE_GOLD = "gold";
    static constexpr std::string_view TYPE_ITEM = "item";

    // Mastery level at which the reward is granted.
    int MinLevel = 0;
    int CardLevel = 1;
    std::string Type{TYPE_CARD};
    // Card id, item id or gold amount.
    int Value = 0;
    int Quantity = 1;

    ServiceMissionRewardData() = default;
    ServiceMissionRewardData(std::string_view type, int value, int quantity)
        : Type(type), Value(value), Quantity(quantity) {}

    // Both read through one template: from a JSON value, or from the JSON tree's nodes.
    friend void from_json(const nlohmann::json& j, ServiceMissionRewardData& v);
    friend void from_node(const jsonnode::Node& j, ServiceMissionRewardData& v);
    friend void to_json(nlohmann::json& j, const ServiceMissionRewardData& v);
};
