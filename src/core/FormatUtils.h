#pragma once
// Time spans as short texts, and month names. Times are whole seconds.
//
//   TimeDigital(3661)        "01:01:01"   (under an hour "MM:SS"; hours may pass 23; "00:00" if negative)
//   TimeFull(90061)          "1d, 1h, 1m, 1s"   (only non-zero parts; "" for 0; "0s" if negative)
//   TimeConcise(90061)       "1d, 1h"     (TimeFull cut after maxSigFigs parts)
//   TimeBallpark(7260)       "2h"         (largest non-zero of days, hours, minutes; "under 1m")
//   MonthName(1)             the localised "January"; "" outside 1 to 12
#include <cstdint>
#include <string>

class FormatUtils {
  public:
    static std::string TimeDigital(std::int64_t time);
    static std::string TimeFull(std::int64_t time);
    static std::string TimeConcise(std::int64_t time, int maxSigFigs = 2);
    static std::string TimeBallpark(std::int64_t time);
    static std::string MonthName(int month);
};
