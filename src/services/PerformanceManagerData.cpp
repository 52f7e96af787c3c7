/*
 * Reads the measuring settings from a server JSON node and writes a performance report as ordered
 * JSON. FromJson prints the node and parses the text again, starts from everything off, and leaves
 * that starting value wherever a member can't be used. ShouldMeasureSegment answers from the
 * resulting record. ToJson writes its numbers as they stand, so rounding with Round2 or RoundEven
 * has to happen before the fields are filled.
 */
#include "services/PerformanceManagerData.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "core/SLog.h"
#include "net/JSONObject.h"

namespace {

void Mistyped(const char* member) {
    SLog::Manager::Warn("client_performance: \"{0}\" has the wrong type; its default is used", member);
}

}  // namespace

ServicePerformanceSettings ServicePerformanceSettings::FromJson(VyxCore::Data::JSONObject& node) {
    ServicePerformanceSettings settings;
    // The class defaults are true and 30, so both are overwritten first; otherwise an empty object
    // would switch measuring on.
    settings.enabled = false;
    settings.sendInterval = 0;
    // With exceptions turned off, bad text gives a discarded value, which the next test catches.
    const auto doc = nlohmann::json::parse(node.print(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        SLog::Manager::Warn("client_performance is not an object; measuring stays off");
        return settings;
    }
    if (const auto it = doc.find("enabled"); it != doc.end()) {
        if (it->is_boolean()) {
            settings.enabled = it->get<bool>();
        } else if (it->is_number_integer()) {
            // An integer counts as a flag: 0 is off, 1 or -1 is on. A fraction such as 1.0 is
            // mistyped.
            settings.enabled = it->get<std::int64_t>() != 0;
        } else {
            Mistyped("enabled");
        }
    }
    if (const auto it = doc.find("send_interval"); it != doc.end()) {
        // The range is checked in 64 bits before the cast: 2147483647 is taken, while 2147483648
        // and -1 leave the interval at 0.
        if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= INT32_MAX) {
            settings.sendInterval = static_cast<int>(it->get<std::int64_t>());
        } else {
            Mistyped("send_interval");
        }
    }
    if (const auto it = doc.find("segment"); it != doc.end()) {
        if (it->is_array()) {
            for (const auto& id : *it) {
                if (id.is_string()) {
                    settings.segments.push_back(id.get<std::string>());
                } else {
                    // Only the bad element is skipped; the ids around it are kept.
                    Mistyped("segment");
                }
            }
        } else {
            Mistyped("segment");
        }
    }
    return settings;
}

bool ServicePerformanceSettings::ShouldMeasureSegment(const std::string& id) const {
    // The list excludes, so a found id gives false, and an empty list measures every id while
    // enabled.
    return enabled && std::find(segments.begin(), segments.end(), id) == segments.end();
}

double PerformanceData::Round2(double value) {
    // The default rounding mode takes a half to the even neighbour.
    return std::nearbyint(value * 100.0) / 100.0;
}

int PerformanceData::RoundEven(double value) {
    // 2.5 gives 2 and 3.5 gives 4. The rounded value must fit an int.
    return static_cast<int>(std::nearbyint(value));
}

nlohmann::ordered_json PerformanceData::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const auto put = [&out](const char* key, const auto& value) {
        // The test is for presence, not value: an optional holding 0 is written, and a plain
        // member is written even when empty or 0.
        if constexpr (requires { value.has_value(); }) {
            if (value) out[key] = *value;
        } else {
            out[key] = value;
        }
    };
    put("player_id", playerID);
    put("device_type", deviceType);
    put("client_version", clientVersion);
    put("graphics_device_type", graphicsDeviceType);
    put("graphics_device_version", graphicsDeviceVersion);
    put("build_revision", buildRevision);
    put("event_name", eventName);
    put("event_count", eventCount);
    put("avg_fps", avgFPS);
    put("fps_spike_25", fpsSpike25);
    put("fps_spike_50", fpsSpike50);
    put("load_time_avg", loadTimeAvg);
    put("load_time_max", loadTimeMax);
    put("duration", duration);
    put("session_duration", sessionDuration);
    put("memory_readings_count", memoryReadingsCount);
    put("memory_avg_reading_age", memoryAvgReadingAge);
    put("memory_last_reading_age", memoryLastReadingAge);
    put("memory_max_reading_age", memoryMaxReadingAge);
    put("avg_delta_memory", avgDeltaMemory);
    put("max_memory", maxMemory);
    put("battery_drain", batteryDrain);
    return out;
}
