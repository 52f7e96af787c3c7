/*
 * Forwards clock calls to the current engine, which is looked up afresh on each call, so no engine
 * or time is cached here and a replaced engine is picked up at once.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

double Time::time() {
    return Engine::Current().time();
}
double Time::unscaledTime() {
    return Engine::Current().unscaledTime();
}
double Time::realtimeSinceStartup() {
    return Engine::Current().realtimeSinceStartup();
}
double Time::deltaTime() {
    return Engine::Current().deltaTime();
}
double Time::unscaledDeltaTime() {
    return Engine::Current().unscaledDeltaTime();
}
std::int64_t Time::frameCount() {
    return Engine::Current().frameCount();
}
double Time::timeScale() {
    return Engine::Current().timeScale();
}
void Time::SetTimeScale(double scale) {
    Engine::Current().SetTimeScale(scale);
}
Time::WallClock::time_point Time::NowUtc() {
    return Engine::Current().NowUtc();
}
Time::WallClock::time_point Time::NowLocal() {
    return Engine::Current().NowLocal();
}
std::chrono::seconds Time::UtcOffset() {
    return Engine::Current().UtcOffset();
}

// Whole seconds, with the fraction cut off rather than rounded: 1.9 s after the epoch gives 1.
std::int64_t Time::UnixSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(NowUtc().time_since_epoch()).count();
}

}  // namespace engine
