#include <climits>

#include "records/ServiceStoreItemData.h"
#include "store/StoreManager.h"

int StoreManager::MinimumItemCost() const {
    int cheapest = INT_MAX;
    for (const auto& item : _storeItems) {
        if (!item || item->IsPremium() || item->IsIAP() || item->IsItemCost() || item->IsAdWatch) continue;
        if (item->RegularCost > 0 && item->RegularCost < cheapest) cheapest = item->RegularCost;
    }
    return cheapest;
}
