#pragma once
// What the HUD's bars open when tapped: the shop on a tab, from where the player stands now.
#include "records/ServiceStoreItemData.h"
#include "ui/StoreNavigationData.h"

namespace HudTaps {
// The navigation element, with the screen navigator's current origin.
StoreNavigationData Navigation(const char* element);
// The shop popup, not full screen, at the tab's start with an animated scroll, shown.
void OpenShop(ShopTab tab, const char* element);
}  // namespace HudTaps
