/*
 * Computes local dates, times of day and the offset text from the engine's local time, zone id and
 * UTC offset, which are read anew at each call.
 */
#include "engine/DeviceClock.h"

#include <cstdio>

#include "engine/Engine.h"

namespace engine {

namespace {

using std::chrono::floor;
using SysSeconds = std::chrono::sys_seconds;

SysSeconds LocalNow() {
    // Floor, unlike a cast, rounds down before 1970 as well, so the second never lies ahead of the
    // clock.
    return floor<std::chrono::seconds>(Engine::Current().NowLocal());
}

}  // namespace

LocalDateTime DeviceClock::LocalAt(std::int64_t aheadSeconds) {
    const SysSeconds local = LocalNow() + std::chrono::seconds(aheadSeconds);
    const auto day = floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    // What is left after midnight, from 0 up to 86399 seconds, split into hours, minutes and
    // seconds.
    const std::chrono::hh_mm_ss time{local - day};
    LocalDateTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.hour = static_cast<int>(time.hours().count());
    out.minute = static_cast<int>(time.minutes().count());
    out.second = static_cast<int>(time.seconds().count());
    return out;
}

std::int64_t DeviceClock::SecondsUntilLocalTimeOfDay(std::int64_t aheadSeconds, int hour, int minute) {
    const SysSeconds now = LocalNow();
    // The shift only chooses the day; the result still counts from now. At 23:30 with 3600 ahead,
    // the day is tomorrow, and 09:00 gives 34200. With 0 ahead, 08:00 gives -55800.
    const auto day = floor<std::chrono::days>(now + std::chrono::seconds(aheadSeconds));
    const SysSeconds target = day + std::chrono::hours(hour) + std::chrono::minutes(minute);
    return (target - now).count();
}

const std::string& DeviceClock::TimeZoneId() {
    return Engine::Current().TimeZoneId();
}

std::chrono::seconds DeviceClock::UtcOffset() {
    return Engine::Current().UtcOffset();
}

std::string DeviceClock::UtcOffsetText() {
    const std::int64_t offset = UtcOffset().count();
    // The sign is printed separately, so the division works on the magnitude: -28800 gives 480
    // minutes and "-08:00".
    const std::int64_t minutes = (offset < 0 ? -offset : offset) / 60;
    // Room for any hour count the clock can give, not just the real ones.
    char text[48];
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", offset < 0 ? '-' : '+', static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

}  // namespace engine
