#pragma once
// Static clock facade over the running engine (Engine::Current()).
#include <chrono>
#include <cstdint>

namespace engine {

class Time {
  public:
    using WallClock = std::chrono::system_clock;

    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double deltaTime();
    static double unscaledDeltaTime();
    static std::int64_t frameCount();
    static double timeScale();
    static void SetTimeScale(double scale);

    static WallClock::time_point NowUtc();
    static WallClock::time_point NowLocal();
    static std::chrono::seconds UtcOffset();
    // Seconds since 1970-01-01 UTC of the device clock.
    static std::int64_t UnixSecondsNow();
};

}  // namespace engine
