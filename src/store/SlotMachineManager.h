#pragma once
// The slot machine: its record of the latest reply that carried "slot_machine_data", whether the
// player has seen the current jackpot, the pulls ("slotMachinePull", "triggerMysteryBoxAd") and the
// refresh of that record ("recordSlotMachineData", one at a time).
#include <functional>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "records/ServiceSlotMachineData.h"
#include "ui/home/HomeNeighbours.h"

class SlotMachinePullResponse;

class SlotMachineManager : public GameManager, public IHomeSlotMachine {
  public:
    using PullCallback = std::function<void(SlotMachinePullResponse&)>;

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The configuration's switch; off without a configuration.
    bool IsEnabled() const;

    // IHomeSlotMachine.
    std::shared_ptr<const ServiceSlotMachineData> SlotInfo() const override { return slotInfo_; }
    // True without a record; else the marker "slotMachineJackpotSeen.<NextJackpotResetTime>" is above 0.
    bool HasSeenJackpot() const override;
    engine::UiEvent<>& SlotMachineDataUpdated() override { return updated_; }
    // While a refresh is in flight no second one goes out: the callback waits for that one's reply.
    void UpdateSlotMachineData(std::function<void()> callback) override;
    bool IsUpdatingSlotMachineData() const { return updateRequest_.IsRunning(); }

    // Nothing without a record; else marks the current jackpot seen and raises the update.
    void MarkJackpotAsSeen();
    // The paid pull; the reply has already replaced the record when the callback runs.
    engine::RoutineHandle PullSlotMachine(PullCallback callback);
    // The pull paid by an ad, or free with the VIP pass.
    engine::RoutineHandle AdPullSlotMachine(PullCallback callback);

  private:
    void Unregister();

    std::shared_ptr<const ServiceSlotMachineData> slotInfo_;
    engine::UiEvent<> updated_;
    engine::RoutineHandle updateRequest_;
    std::vector<std::function<void()>> updateCallbacks_;
};
