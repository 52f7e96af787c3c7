#pragma once
// The steps of a store visit, reported to analytics as "nav_actions" by their lower-case names.
#include <cstdint>
#include <optional>
#include <string>

enum class StoreNavigationAction : std::int32_t {
    Navigate = 0,
    Purchase_Attempt = 1,
    Purchase = 2,
    Buy_More = 3,
    Buy_Multi = 4,
    Exit = 5,
};

// "navigate", "purchase_attempt", ...
std::string StoreNavigationActionName(StoreNavigationAction action);
// The shop tab's tracking name; none for the black market, the adventure tab and no tab.
std::optional<std::string> GetShopTabTrackingName(int shopTabIndex);
