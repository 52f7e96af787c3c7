#pragma once
// An item id with a count, inside rewards, login bonuses, store bundles, event and rank rewards.
// Plain records read by the general serializer; and a granted pack, which reuses the item grant
// as pack id, quantity and display order.
#include <nlohmann/json.hpp>

class ServiceUserItemData {
  public:
    int ItemID = 0;
    // Read from "quantity", or from its other names "number" and "amount"; written as "quantity".
    int Number = 0;
    int Order = 999;

    ServiceUserItemData() = default;
    virtual ~ServiceUserItemData() = default;
    ServiceUserItemData(const ServiceUserItemData&) = default;
    ServiceUserItemData& operator=(const ServiceUserItemData&) = default;

    friend void from_json(const nlohmann::json& j, ServiceUserItemData& v);
    friend void to_json(nlohmann::json& j, const ServiceUserItemData& v);
};

class ServiceRewardPackData : public ServiceUserItemData {
  public:
    bool IsChanceItem = false;

    // The serializer's form: every member 0 or false until read.
    ServiceRewardPackData() { Order = 0; }
    explicit ServiceRewardPackData(int itemID, int quantity = 1, int order = 999, bool isChanceItem = false)
        : IsChanceItem(isChanceItem) {
        ItemID = itemID;
        Number = quantity;
        Order = order;
    }

    friend void from_json(const nlohmann::json& j, ServiceRewardPackData& v);
    friend void to_json(nlohmann::json& j, const ServiceRewardPackData& v);
};
