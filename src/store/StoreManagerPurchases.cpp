/*
 * Decides whether the player's present balances cover an item's whole price: the item cost and
 * both currency costs must all be met.
 */
#include <string>

#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceStoreItemData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"

bool StoreManager::CanBuyItem(const ServiceStoreItemData& item) const {
    const PlayerManager* player = Managers::Player();
    const ItemManager* items = Managers::Items();
    // Without an item manager an item cost counts as unaffordable.
    if (item.IsItemCost() && (!items || items->GetNumItem(item.ItemCostID) < item.ItemCostAmount))
        return false;
    const int gems = player ? player->HardCurrency() : 0;
    const int coins = player ? player->SoftCurrency() : 0;
    return gems >= item.PremiumCost && coins >= item.RegularCost;
}
