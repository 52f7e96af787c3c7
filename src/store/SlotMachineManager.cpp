/*
 * Holds the latest slot machine record and sends the requests for pulls and refreshes. A reply
 * with new data reaches OnAPIResponse, which swaps the record and raises updated_. The manager
 * publishes itself as the current IHomeSlotMachine in Startup and withdraws in Shutdown or
 * OnDestroy. The seen mark is kept in PlayerPrefs, apart from the record.
 */
#include "store/SlotMachineManager.h"

#include <string>

#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "net/GameServiceResponse.h"
#include "net/ServerMessageHandler.h"
#include "records/ServiceConfigData.h"
#include "responses/StoreMessages.h"
#include "responses/StoreResponses.h"
#include "state/PlayerManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// The reset time is part of the key, so a jackpot with a new time counts as unseen without
// clearing the old mark. A time of 5000 gives "slotMachineJackpotSeen.5000".
std::string JackpotSeenKey(const ServiceSlotMachineData& info) {
    return "slotMachineJackpotSeen." + std::to_string(info.NextJackpotResetTime);
}

}  // namespace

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
    // The check makes a second call harmless and leaves another instance in place if it has
    // registered since.
    if (IHomeSlotMachine::Current() == this) IHomeSlotMachine::SetCurrent(nullptr, {});
}

void SlotMachineManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("slot_machine_data", node) || !node) return;
    // A new object replaces the old one, so a caller still holding SlotInfo() keeps a consistent
    // earlier record.
    slotInfo_ = std::make_shared<const ServiceSlotMachineData>(node);
    updated_.Invoke();
}

bool SlotMachineManager::IsEnabled() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->SlotMachineEnabled;
}

bool SlotMachineManager::HasSeenJackpot() const {
    if (!slotInfo_) return true;
    return engine::PlayerPrefs::GetInt(JackpotSeenKey(*slotInfo_), 0) > 0;
}

void SlotMachineManager::MarkJackpotAsSeen() {
    if (!slotInfo_) return;
    engine::PlayerPrefs::SetInt(JackpotSeenKey(*slotInfo_), 1);
    updated_.Invoke();
}

void SlotMachineManager::UpdateSlotMachineData(std::function<void()> callback) {
    if (callback) updateCallbacks_.push_back(std::move(callback));
    // A slow server would otherwise get one refresh per countdown tick until the first answers.
    if (updateRequest_.IsRunning()) return;
    updateRequest_ = SendOn(*this, Server.get(), StoreMessages::UpdateSlotMachineData(), [this](GameServiceResponse&) {
        // The list is emptied before the calls, so a callback that asks for another refresh joins
        // a new list instead of changing the one being walked.
        auto callbacks = std::move(updateCallbacks_);
        updateCallbacks_.clear();
        for (auto& waiting : callbacks) waiting();
    });
    // Unsent (no transport): nobody would ever call the waiting callbacks.
    if (!updateRequest_.IsRunning()) updateCallbacks_.clear();
}

engine::RoutineHandle SlotMachineManager::PullSlotMachine(PullCallback callback) {
    return SendOn(*this, Server.get(), StoreMessages::PullSlotMachine(), std::move(callback));
}

engine::RoutineHandle SlotMachineManager::AdPullSlotMachine(PullCallback callback) {
    return SendOn(*this, Server.get(), StoreMessages::TriggerMysteryBoxAd(), std::move(callback));
}
