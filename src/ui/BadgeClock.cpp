/*
 * Reads the game clock's seconds, or 0 while there is no clock.
 */
#include "ui/BadgeClock.h"

#include "core/AbstractManagers.h"
#include "net/TimeManager.h"

std::int64_t BadgeClock::Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}
