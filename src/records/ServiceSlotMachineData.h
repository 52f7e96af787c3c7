#pragma once
// The store's slot machine as the player stands ("slot_machine_data"): texts, the next pull's
// price, today's pulls, stamps, the prize pool, reset times and the ad-paid pull.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ServiceData.h"

class ServiceEventRewardData;
class ServiceAnimatedPrefabData;

enum class SlotMachineAdPullState : std::int32_t { Unavailable = 0, Available = 1, Bonus = 2 };

class ServiceSlotMachineData : public VyxCore::Data::ServiceData {
  public:
    std::string Name;
    std::string Desc;
    int NextPullCost = 0;
    int PullsToday = 0;
    int StampsCollected = 0;
    // Seconds on the game clock.
    std::int64_t NextResetTime = 0;
    std::int64_t NextJackpotResetTime = 0;
    std::vector<std::shared_ptr<ServiceEventRewardData>> SlotPrizePool;
    std::shared_ptr<ServiceAnimatedPrefabData> OpenEffect;
    std::string DropRateData;
    SlotMachineAdPullState AdPullState = SlotMachineAdPullState::Unavailable;

    ServiceSlotMachineData() = default;
    explicit ServiceSlotMachineData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
