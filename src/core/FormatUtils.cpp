#include "core/FormatUtils.h"

#include <array>

#include "core/DateTimeUtils.h"
#include "core/LocalizationUtil.h"

namespace {

struct Parts {
    std::int64_t days, hours, minutes, seconds;
};

Parts Split(std::int64_t time) {
    return {time / DateTimeUtils::SECONDS_IN_A_DAY,
            (time % DateTimeUtils::SECONDS_IN_A_DAY) / DateTimeUtils::SECONDS_IN_AN_HOUR,
            (time % DateTimeUtils::SECONDS_IN_AN_HOUR) / DateTimeUtils::SECONDS_IN_A_MINUTE,
            time % DateTimeUtils::SECONDS_IN_A_MINUTE};
}

std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return value < 10 ? "0" + text : text;
}

}  // namespace

std::string FormatUtils::TimeDigital(std::int64_t time) {
    if (time < 0) return "00:00";
    const std::int64_t hours = time / DateTimeUtils::SECONDS_IN_AN_HOUR;
    const std::int64_t minutes =
        (time % DateTimeUtils::SECONDS_IN_AN_HOUR) / DateTimeUtils::SECONDS_IN_A_MINUTE;
    const std::int64_t seconds = time % DateTimeUtils::SECONDS_IN_A_MINUTE;
    std::string text = TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return hours > 0 ? TwoDigits(hours) + ":" + text : text;
}

std::string FormatUtils::TimeFull(std::int64_t time) {
    if (time < 0) return "0s";
    const Parts p = Split(time);
    const std::array<std::pair<std::int64_t, char>, 4> parts{
        {{p.days, 'd'}, {p.hours, 'h'}, {p.minutes, 'm'}, {p.seconds, 's'}}};
    std::string text;
    for (const auto& [value, unit] : parts) {
        if (value == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(value) + unit;
    }
    return text;
}

std::string FormatUtils::TimeConcise(std::int64_t time, int maxSigFigs) {
    if (time < 0) return "0s";
    const Parts p = Split(time);
    std::string text;
    int written = 1;
    if (p.days != 0) {
        text += std::to_string(p.days) + 'd';
        if (maxSigFigs < 2) return text;
        written = 2;
    }
    const std::array<std::pair<std::int64_t, char>, 3> rest{
        {{p.hours, 'h'}, {p.minutes, 'm'}, {p.seconds, 's'}}};
    for (const auto& [value, unit] : rest) {
        if (value == 0) continue;
        if (written > 1) text += ", ";
        text += std::to_string(value) + unit;
        if (written >= maxSigFigs) return text;
        ++written;
    }
    return text;
}

std::string FormatUtils::TimeBallpark(std::int64_t time) {
    if (time < 0) return "0s";
    const Parts p = Split(time);
    if (p.days > 0) return std::to_string(p.days) + 'd';
    if (p.hours > 0) return std::to_string(p.hours) + 'h';
    if (p.minutes > 0) return std::to_string(p.minutes) + 'm';
    return "under 1m";
}

std::string FormatUtils::MonthName(int month) {
    static constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
    if (month < 1 || month > 12) return {};
    return Quobbly::Utils::LocalizationUtil::LocalizeUI(kMonths[month - 1]);
}
