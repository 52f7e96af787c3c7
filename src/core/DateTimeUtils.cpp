#include "core/DateTimeUtils.h"

#include <cmath>

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The whole part of seconds / unit, with the seconds narrowed to single precision first.
std::int64_t WholeUnits(double seconds, std::int64_t unit) {
    return static_cast<std::int64_t>(std::trunc(static_cast<float>(seconds) / static_cast<float>(unit)));
}

}  // namespace

std::string DateTimeUtils::DaysHoursAndMinutesInTimestamp(double seconds) {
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
