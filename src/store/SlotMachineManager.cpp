#include "store/SlotMachineManager.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "net/GameServiceResponse.h"
#include "net/ServerMessageHandler.h"
#include "responses/StoreMessages.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void SlotMachineManager::Startup() {
    IHomeSlotMachine::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void SlotMachineManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void SlotMachineManager::OnDestroy() {
    Unregister();
}

void SlotMachineManager::Unregister() {
    if (IHomeSlotMachine::Current() == this) IHomeSlotMachine::SetCurrent(nullptr, {});
}

void SlotMachineManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("slot_machine_data", node) || !node) return;
    slotInfo_ = std::make_shared<const ServiceSlotMachineData>(node);
    updated_.Invoke();
}

bool SlotMachineManager::HasSeenJackpot() const {
    if (!slotInfo_) return true;
    return engine::PlayerPrefs::GetInt(
               "slotMachineJackpotSeen." + std::to_string(slotInfo_->NextJackpotResetTime), 0) > 0;
}

void SlotMachineManager::UpdateSlotMachineData(std::function<void()> callback) {
    SendOn(*this, Server.get(), StoreMessages::UpdateSlotMachineData(),
           [callback = std::move(callback)](GameServiceResponse&) {
               if (callback) callback();
           });
}
