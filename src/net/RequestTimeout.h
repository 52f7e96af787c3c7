#pragma once
// The longest a game request waits for its answer, in seconds of the engine's real-time clock; 0:
// no limit. A request that times out, like one whose body is not a readable reply, fails in the
// transport as a network failure does, with these error texts.
#include <string_view>

struct RequestTimeout {
    static constexpr double kDefaultSeconds = 30.0;
    static constexpr std::string_view kTimedOutError = "Request timed out";
    static constexpr std::string_view kUnreadableError = "Unreadable reply";

    // A negative value counts as 0.
    static void Set(double seconds);
    static double Seconds();
};
