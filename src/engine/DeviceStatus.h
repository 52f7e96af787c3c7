#pragma once
// The device's battery and its low-memory warnings. The state lives in the engine's application
// state (fresh per engine, settable by tests); the executable's device has no battery.
#include <functional>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

struct DeviceStatusState {
    // 0 to 1; -1 when the device reports no level.
    float batteryLevel = -1;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;
    struct LowMemoryHandler {
        int id;
        std::function<void()> run;
        LifetimeWatch owner;
    };
    std::vector<LowMemoryHandler> lowMemoryHandlers;
    int nextHandlerId = 1;
};

class DeviceStatus {
  public:
    static float batteryLevel();
    static BatteryStatus batteryStatus();
    static void SetBattery(float level, BatteryStatus status);

    // A handler of the system's low-memory warning; it goes with its owner.
    static int AddLowMemoryHandler(std::function<void()> handler, LifetimeWatch owner = {});
    static void RemoveLowMemoryHandler(int id);
    // The system warns that memory runs low: every live handler runs, in the order added.
    static void RaiseLowMemory();
};

}  // namespace engine
