#include "records/ILimitedTimeEvents.h"

namespace {
ILimitedTimeEvents*& Registered() {
    static ILimitedTimeEvents* events = nullptr;
    return events;
}
}  // namespace

ILimitedTimeEvents* ILimitedTimeEvents::Current() {
    return Registered();
}
void ILimitedTimeEvents::SetCurrent(ILimitedTimeEvents* events) {
    Registered() = events;
}
