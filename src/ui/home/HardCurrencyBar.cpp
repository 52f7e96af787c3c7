/*
 * Counts the player's gems, 0 without a player manager, and opens the shop tagged as "gem_meter".
 */
#include "ui/home/HardCurrencyBar.h"

#include "core/Managers.h"
#include "state/PlayerManager.h"
#include "ui/home/HudTaps.h"

int HardCurrencyBar::Quantity() const {
    const PlayerManager* player = Managers::Player();
    return player ? player->HardCurrency() : 0;
}

void HardCurrencyBar::OpenShop() {
    HudTaps::OpenShop(ShopTab::Currency, "gem_meter");
}
