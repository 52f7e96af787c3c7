/*
 * Opens the shop popup for a tapped element and records where the tap came from; without a popup
 * manager or a popup the tap does nothing.
 */
#include "ui/home/HudTaps.h"

#include "core/Managers.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace HudTaps {

StoreNavigationData Navigation(const char* element) {
    const ScreenManager* screens = Managers::Screen();
    // Without a screen manager the origin is empty.
    return {element, screens ? screens->GetNavigationOrigin() : std::string(), -1};
}

void OpenShop(ShopTab tab, const char* element) {
    PopupManager* popups = Managers::Popup();
    Popup* shop = popups ? popups->Shop(Navigation(element), tab, false, nullptr, true) : nullptr;
    if (shop) shop->Show();
}

}  // namespace HudTaps
