#pragma once
// The server's performance settings ("client_performance") and one performance report.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace VyxCore::Data {
class JSONObject;
}

// Which segments are measured and how often the reports go out.
class ServicePerformanceSettings {
  public:
    bool enabled = true;
    int sendInterval = 30;  // seconds
    std::vector<std::string> segments;  // ids that are not measured

    // The record as a present "client_performance" member gives it: a missing member reads as false,
    // 0 or no ids; a mistyped one the same, with a log line.
    static ServicePerformanceSettings FromJson(VyxCore::Data::JSONObject& node);
    bool ShouldMeasureSegment(const std::string& id) const;
};

struct PerformanceData {
    std::string playerID;
    std::string deviceType;
    int clientVersion = 0;
    std::string graphicsDeviceType;
    std::string graphicsDeviceVersion;
    std::optional<int> buildRevision;
    std::string eventName;
    int eventCount = 0;
    std::optional<double> avgFPS;
    std::optional<int> fpsSpike25;
    std::optional<int> fpsSpike50;
    std::optional<double> loadTimeAvg;
    std::optional<double> loadTimeMax;
    double duration = 0;
    double sessionDuration = 0;
    std::optional<int> memoryReadingsCount;
    std::optional<double> memoryAvgReadingAge;
    std::optional<double> memoryLastReadingAge;
    std::optional<double> memoryMaxReadingAge;
    std::optional<double> avgDeltaMemory;
    std::optional<double> maxMemory;
    std::optional<int> batteryDrain;

    // The report's members in their fixed order; absent ones left out.
    nlohmann::ordered_json ToJson() const;
    // To two decimals, a half going to the even neighbour.
    static double Round2(double value);
    // To a whole number, a half going to the even neighbour.
    static int RoundEven(double value);
};
