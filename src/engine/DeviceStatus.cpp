/*
 * Reads and changes the battery values and low-memory handlers held in the application state,
 * which is looked up afresh at each call.
 */
#include "engine/DeviceStatus.h"

#include <algorithm>

#include "engine/Application.h"

namespace engine {

namespace {

DeviceStatusState& State() {
    return Application::State().device;
}

}  // namespace

float DeviceStatus::batteryLevel() {
    return State().batteryLevel;
}

BatteryStatus DeviceStatus::batteryStatus() {
    return State().batteryStatus;
}

void DeviceStatus::SetBattery(float level, BatteryStatus status) {
    State().batteryLevel = level;
    State().batteryStatus = status;
}

int DeviceStatus::AddLowMemoryHandler(std::function<void()> handler, LifetimeWatch owner) {
    DeviceStatusState& state = State();
    // Ids only count up, so a removed handler's id is not given to a later one.
    const int id = state.nextHandlerId++;
    state.lowMemoryHandlers.push_back({id, std::move(handler), std::move(owner)});
    return id;
}

void DeviceStatus::RemoveLowMemoryHandler(int id) {
    auto& handlers = State().lowMemoryHandlers;
    std::erase_if(handlers, [id](const DeviceStatusState::LowMemoryHandler& h) { return h.id == id; });
}

void DeviceStatus::RaiseLowMemory() {
    // A copy: a handler may add or remove handlers.
    const auto handlers = State().lowMemoryHandlers;
    // Handlers added during the round wait for the next warning, and one removed during it still
    // runs. The owner is checked just before each call, so an owner destroyed by an earlier
    // handler silences its own.
    for (const auto& handler : handlers)
        if (handler.owner.Alive() && handler.run) handler.run();
}

}  // namespace engine
