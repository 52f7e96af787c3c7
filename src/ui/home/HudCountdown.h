#pragma once
// The countdown text of the HUD's refill timers: "m:ss" below an hour, "h:mm:ss" from an hour on,
// the hours counted whole (61 hours read 61:00:00).
#include <string>

namespace HudCountdown {
std::string Format(int seconds);
}
