#pragma once
// "Now" for the notification badges: the game clock's server seconds (0 before the first reply).
#include <cstdint>

namespace BadgeClock {
std::int64_t Now();
}
