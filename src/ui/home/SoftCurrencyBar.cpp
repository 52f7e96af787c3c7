/*
 * Gives the currency bar its coin count, 0 without a player, and its shop tab.
 */
#include "ui/home/SoftCurrencyBar.h"

#include "core/Managers.h"
#include "state/PlayerManager.h"
#include "ui/home/HudTaps.h"

int SoftCurrencyBar::Quantity() const {
    const PlayerManager* player = Managers::Player();
    return player ? player->SoftCurrency() : 0;
}

void SoftCurrencyBar::OpenShop() {
    HudTaps::OpenShop(ShopTab::Packs, "coin_meter");
}
