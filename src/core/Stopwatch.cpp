#include "core/Stopwatch.h"

#include "engine/Time.h"

namespace MeridaneUtils {
namespace {

float Now() {
    return static_cast<float>(engine::Time::realtimeSinceStartup());
}

}  // namespace

Stopwatch::Stopwatch() : _startTime(Now()), _mark(_startTime) {}

float Stopwatch::Elapsed() const {
    return Now() - _startTime;
}

float Stopwatch::ElapsedSinceMark() const {
    return Now() - _mark;
}

float Stopwatch::Mark() {
    const float now = Now();
    const float since = now - _mark;
    _mark = now;
    return since;
}

}  // namespace MeridaneUtils
