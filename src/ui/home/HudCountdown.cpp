/*
 * Turns a count of seconds into clock text, reading a negative count as zero.
 */
#include "ui/home/HudCountdown.h"

namespace HudCountdown {

std::string Format(int seconds) {
    if (seconds < 0) seconds = 0;
    const int hours = seconds / 3600;
    // 3725 seconds is 62 whole minutes, 2 past the hour: "1:02:05".
    const int minutes = seconds / 60 % 60;
    const int rest = seconds % 60;
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    if (hours == 0) return std::to_string(minutes) + ":" + two(rest);
    return std::to_string(hours) + ":" + two(minutes) + ":" + two(rest);
}

}  // namespace HudCountdown
