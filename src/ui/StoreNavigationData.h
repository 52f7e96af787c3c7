#pragma once
// Where the player entered the store from, reported with every store navigation and passed through
// unchanged: the navigation element, the origin (empty: the screen navigator's current one) and the
// shop tab's index (-1: none).
#include <string>

struct StoreNavigationData {
    std::string navigationElement;
    std::string origin;
    int shopTabIndex = -1;
};
