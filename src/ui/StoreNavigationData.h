#pragma once
// Where the player entered the store from, reported with every store navigation and passed through
// unchanged: the navigation element, the origin (empty: the screen navigator's current one) and the
// shop tab's index (-1: none).
#include <string>

struct StoreNavigationData {
    std::string navigationElement;
    std::string origin;
    int shopTabIndex = -1;

    // No element, no origin, no tab: the record of nothing in particular.
    StoreNavigationData() = default;
    // An empty origin takes the current screen's; a screen without one leaves it empty and logs
    // "Unspecified origin track.".
    StoreNavigationData(std::string navElement, std::string origin, int shopTabIndex = -1);

    const std::string& Origin() const { return origin; }
    const std::string& NavElement() const { return navigationElement; }
    int ShopTabIndex() const { return shopTabIndex; }
    void SetOrigin(std::string value) { origin = std::move(value); }
    void SetNavElement(std::string value) { navigationElement = std::move(value); }
    void SetShopTabIndex(int value) { shopTabIndex = value; }
};
