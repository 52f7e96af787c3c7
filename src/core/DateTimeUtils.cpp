#include "core/DateTimeUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Time.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The whole part of seconds / unit, with the seconds narrowed to single precision first.
std::int64_t WholeUnits(double seconds, std::int64_t unit) {
    return static_cast<std::int64_t>(std::trunc(static_cast<float>(seconds) / static_cast<float>(unit)));
}

}  // namespace

std::string DateTimeUtils::DaysHoursAndMinutesInTimestamp(double seconds) {
    // Kept well inside 64 bits, so the whole units below and their products stay there too.
    if (!(std::fabs(seconds) <= 0x1p62)) {
        SLog::Default::Error("DateTimeUtils: " + std::to_string(seconds) + " seconds are out of range");
        seconds = 0;
    }
    const std::int64_t days = WholeUnits(seconds, SECONDS_IN_A_DAY);
    seconds -= static_cast<double>(days * SECONDS_IN_A_DAY);
    const std::int64_t hours = WholeUnits(seconds, SECONDS_IN_AN_HOUR);
    seconds -= static_cast<double>(hours * SECONDS_IN_AN_HOUR);
    const std::int64_t minutes = WholeUnits(seconds, SECONDS_IN_A_MINUTE);
    if (days == 0 && hours == 0 && minutes == 0) return LocalizationUtil::LocalizeUI("Now");
    std::string text;
    if (days != 0) text += StringFormat::Format(LocalizationUtil::LocalizeUI("{0}d"), days) + " ";
    if (hours != 0) text += StringFormat::Format(LocalizationUtil::LocalizeUI("{0}h"), hours) + " ";
    if (minutes != 0) text += StringFormat::Format(LocalizationUtil::LocalizeUI("{0}m"), minutes);
    return text;
}

double DateTimeUtils::DateTimeToUnixTimestamp(std::chrono::system_clock::time_point time, DateTimeKind kind) {
    using namespace std::chrono;
    if (kind != DateTimeKind::Utc) time -= engine::Time::UtcOffset();
    const auto seconds = duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    const auto clamped = std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
    return static_cast<double>(clamped);
}
