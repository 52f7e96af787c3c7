#pragma once
// Durations and dates as the interface shows them.
#include <chrono>
#include <cstdint>
#include <string>

// What a date and time is measured against: universal time, the device's local time, or not said
// (which counts as local time).
enum class DateTimeKind { Unspecified, Utc, Local };

class DateTimeUtils {
  public:
    static constexpr std::int64_t SECONDS_IN_A_DAY = 86400;
    static constexpr std::int64_t SECONDS_IN_AN_HOUR = 3600;
    static constexpr std::int64_t SECONDS_IN_A_MINUTE = 60;

    // "1d 2h 3m" from the localised "{0}d", "{0}h" and "{0}m" (zero parts left out; days and hours
    // each followed by a blank), or the localised "Now" when all three are zero. Computed in single
    // precision, as the interface always has: 3600 gives "1h ".
    static std::string DaysHoursAndMinutesInTimestamp(double seconds);

    // Whole seconds from 1970-01-01 00:00:00 UTC to the given date and time, truncated towards zero and
    // kept within 32 bits. A local time (engine::Time::NowLocal) is turned into universal time with
    // the device's current offset from UTC.
    static double DateTimeToUnixTimestamp(std::chrono::system_clock::time_point time,
                                          DateTimeKind kind = DateTimeKind::Unspecified);
};
