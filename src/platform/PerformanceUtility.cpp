/*
 * Starts a monitor component on its own object, which reports memory text from the frame loop
 * until its owner is gone. The reading is shared by the process and looked up at each report, so
 * replacing it also affects monitors already running.
 */
#include "platform/PerformanceUtility.h"

#include <unistd.h>

#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace platform {

namespace {

PerformanceUtility::Reading& CurrentReading() {
    static PerformanceUtility::Reading reading;
    return reading;
}

}  // namespace

void PerformanceUtility::BeginMemoryMonitoring(std::int64_t intervalMs, Report report, engine::LifetimeWatch owner) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    engine::GameObject& object = engine::GameObject::Create("PerformanceUtility");
    engine::DontDestroyOnLoad(&object);
    object.AddComponent<PerformanceUtilityMonitor>().Configure(static_cast<double>(intervalMs) / 1000.0,
                                                               std::move(report), std::move(owner));
}

void PerformanceUtility::SetReading(Reading reading) {
    CurrentReading() = std::move(reading);
}

std::string PerformanceUtility::ProcessResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return "0";
    // The second statm field counts resident pages, so 300 pages of 4096 bytes give "1228800".
    return std::to_string(resident * static_cast<long long>(sysconf(_SC_PAGESIZE)));
}

void PerformanceUtilityMonitor::Configure(double intervalSeconds, PerformanceUtility::Report report,
                                          engine::LifetimeWatch owner) {
    interval_ = intervalSeconds > 0 ? intervalSeconds : 1;
    // Counting from now puts the first report one interval after the start.
    lastReport_ = engine::Time::realtimeSinceStartup();
    report_ = std::move(report);
    owner_ = std::move(owner);
}

void PerformanceUtilityMonitor::Update() {
    // Tested before reporting, so the callback is not run for an owner that is gone.
    if (!owner_.Alive()) {
        engine::Destroy(&gameObject());
        return;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (now - lastReport_ < interval_) return;
    // Restarting from the actual time avoids catch-up bursts: with a 1 s interval, a report at 1.3
    // s makes the next due at 2.3 s.
    lastReport_ = now;
    const auto& reading = CurrentReading();
    if (report_) report_(reading ? reading() : PerformanceUtility::ProcessResidentBytes());
}

}  // namespace platform
