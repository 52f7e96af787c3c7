#pragma once
// Durations and dates as the interface shows them.
#include <cstdint>
#include <string>

class DateTimeUtils {
public:
    static constexpr std::int64_t SECONDS_IN_A_DAY = 86400;
    static constexpr std::int64_t SECONDS_IN_AN_HOUR = 3600;
    static constexpr std::int64_t SECONDS_IN_A_MINUTE = 60;

    // "1d 2h 3m" from the localised "{0}d", "{0}h" and "{0}m" (zero parts left out; days and hours
    // each followed by a blank), or the localised "Now" when all three are zero. Computed in single
    // precision, as the interface always has: 3600 gives "1h ".
    static std::string DaysHoursAndMinutesInTimestamp(double seconds);
};
