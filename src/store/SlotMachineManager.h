#pragma once
// The slot machine: its record of the latest reply that carried "slot_machine_data", whether the
// player has seen the current jackpot, and the refresh of that record ("recordSlotMachineData").
#include <functional>
#include <memory>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/ServiceSlotMachineData.h"
#include "ui/home/HomeNeighbours.h"

class SlotMachineManager : public GameManager, public IHomeSlotMachine {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // IHomeSlotMachine.
    std::shared_ptr<const ServiceSlotMachineData> SlotInfo() const override { return slotInfo_; }
    // True without a record; else the marker "slotMachineJackpotSeen.<NextJackpotResetTime>" is above 0.
    bool HasSeenJackpot() const override;
    engine::UiEvent<>& SlotMachineDataUpdated() override { return updated_; }
    void UpdateSlotMachineData(std::function<void()> callback) override;

  private:
    void Unregister();

    std::shared_ptr<const ServiceSlotMachineData> slotInfo_;
    engine::UiEvent<> updated_;
};
