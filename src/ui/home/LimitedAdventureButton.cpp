/*
 * Reads the adventure's end time each time the button is enabled and sets the ended flag and the
 * timer from it. The largest 64-bit value means there is no end.
 */
#include "ui/home/LimitedAdventureButton.h"

#include <limits>

#include "core/Managers.h"
#include "net/TimeManager.h"
#include "ui/home/HomeNeighbours.h"

void LimitedAdventureButton::OnEnable() {
    AdventureEnded = false;
    const IHomeAdventures* adventures = IHomeAdventures::Current();
    const std::int64_t end =
        adventures ? adventures->LimitedAdventureTrackEndTime() : std::numeric_limits<std::int64_t>::max();
    const bool hasEnd = end != std::numeric_limits<std::int64_t>::max();
    if (TimerFrame) TimerFrame->SetActive(hasEnd);
    if (!hasEnd) return;
    const TimeManager* clock = Managers::GameTime();
    // An end already reached sets the flag at once, without waiting for the ticker's callback.
    if (clock && clock->seconds() >= end) AdventureEnded = true;
    if (_timeTicker) _timeTicker->Init(end, -1, 0.25f, [this] { AdventureEnded = true; });
}
