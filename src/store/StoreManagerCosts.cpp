#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Managers.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"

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

int StoreManager::GetTrainingFinishNowCost(float secondsRemaining) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const ServiceConfigData defaults;
    const ServiceConfigData& values = config ? *config : defaults;
    const double hours = std::max(0.0, static_cast<double>(secondsRemaining) / 3600.0);
    return static_cast<int>(
        std::ceil(std::pow(hours, values.TrainingSpeedUpCostExponent) * values.TrainingSpeedUpCostBase));
}
