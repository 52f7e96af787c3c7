#pragma once
// The device maker's performance utility: once monitoring has begun it reports the application's
// memory in use, in bytes as decimal text, about once per interval of real time. Only an Android
// device has it; elsewhere beginning does nothing. Reports reach the callback on the frame loop
// while its owner lives.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace platform {

class PerformanceUtility {
  public:
    using Report = std::function<void(const std::string&)>;
    // What a report says; by default the resident memory of this process.
    using Reading = std::function<std::string()>;

    static void BeginMemoryMonitoring(std::int64_t intervalMs, Report report, engine::LifetimeWatch owner = {});
    // Replaces the reading (null restores the process's own); kept across monitors.
    static void SetReading(Reading reading);
    static std::string ProcessResidentBytes();
};

// The utility's clock on the frame loop: one per monitoring, on an object of its own.
class PerformanceUtilityMonitor : public engine::Component {
  public:
    void Configure(double intervalSeconds, PerformanceUtility::Report report, engine::LifetimeWatch owner);
    void Update() override;

  private:
    double interval_ = 1;
    double lastReport_ = 0;
    PerformanceUtility::Report report_;
    engine::LifetimeWatch owner_;
};

}  // namespace platform
