#pragma once
// The device's own wall clock as the player's settings show it: local date and time, time-zone id
// and offset from UTC. It is separate from the game clock (server-synced seconds): tests move it
// through Engine::SetNowLocal, SetUtcOffset and SetTimeZoneId without touching game time.
#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

class DeviceClock {
  public:
    // The local date and time `aheadSeconds` from now.
    static LocalDateTime LocalAt(std::int64_t aheadSeconds = 0);
    // Whole seconds from now until that local time of day on the local day `aheadSeconds` from now
    // (negative when it lies before now).
    static std::int64_t SecondsUntilLocalTimeOfDay(std::int64_t aheadSeconds, int hour, int minute = 0);
    static const std::string& TimeZoneId();
    static std::chrono::seconds UtcOffset();
    // The offset as a sign, two-digit hours, a colon and two-digit minutes ("+05:30", "-08:00").
    static std::string UtcOffsetText();
};

}  // namespace engine
