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
    if (item.IsItemCost() && (!items || items->GetNumItem(item.ItemCostID) < item.ItemCostAmount))
        return false;
    const int gems = player ? player->HardCurrency() : 0;
    const int coins = player ? player->SoftCurrency() : 0;
    return gems >= item.PremiumCost && coins >= item.RegularCost;
}

void StoreManager::BuyItem(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                           std::function<void()> /*callback*/, int quantity, int choiceID,
                           Popup* /*originPopup*/, bool buyMore, bool buyMultiple) {
    if (!item) {
        SLog::IAP::Error("BuyItem without a store item");
        return;
    }
    SLog::IAP::Info(logtext::Format("Purchase of store item {0} asked (quantity {1}, buy more {2})",
                                    item->ItemID, quantity, buyMore ? "yes" : "no"));
    _purchaseRequests.push_back({std::move(item), navigation, quantity, choiceID, buyMore, buyMultiple});
}
