/*
 * Works out store prices on the client: the cheapest catalogue item not sold for premium currency
 * or through the platform, and the price of finishing a timer now.
 */
#include <climits>
#include <cmath>

#include "core/Managers.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"

// Returns INT_MAX when nothing qualifies, so "can afford" tests fail naturally. Free items are
// left out.
int StoreManager::MinimumItemCost() const {
    int cheapest = INT_MAX;
    for (const auto& item : _storeItems) {
        if (!item || item->IsPremium() || item->IsIAP()) continue;
        if (item->Cost() > 0 && item->Cost() < cheapest) cheapest = item->Cost();
    }
    return cheapest;
}

// The result is rounded up. For example, 5400 seconds are 1.5 hours; with coefficient 0.5 and base
// 10 that gives 12.25, so 13.
int StoreManager::FinishNowCost(int secondsRemaining, float coefficient, int base) {
    // Single precision throughout, as the server's prices are worked out.
    const float hours = static_cast<float>(secondsRemaining) / 3600.0f;
    return static_cast<int>(std::ceil(std::pow(hours, coefficient) * static_cast<float>(base)));
}

namespace {
// Falls back to default settings, so callers may dereference the result unchecked.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    auto config = player ? player->ConfigData() : nullptr;
    return config ? config : std::make_shared<const ServiceConfigData>();
}
}  // namespace

int StoreManager::GetFinishNowCost(int secondsRemaining) const {
    const auto config = Config();
    return FinishNowCost(secondsRemaining, config->SpeedUpCostExponent, config->SpeedUpCostBase);
}

int StoreManager::GetTrainingFinishNowCost(int secondsRemaining) const {
    const auto config = Config();
    return FinishNowCost(secondsRemaining, config->TrainingSpeedUpCostExponent, config->TrainingSpeedUpCostBase);
}
