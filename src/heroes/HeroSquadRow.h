#pragma once
// The rules of the hero squad row that need no scene: the slot order, the drop multiplier text,
// the wheels' turn and the time the row takes to scroll back to its front.
#include <string>
#include <vector>

class ServiceDeckCommanderData;

namespace herosquadrow {

struct Entry {
    int cardID = 0;
    int storeOrder = 0;
    bool unlocked = false;
    int trainingLevel = 0;
};

// Highest training level first, unlocked before locked among equals, then store order, then the
// given order: three stable sorts, the last one deciding first.
void Sort(std::vector<Entry>& entries);

// "x1.25" for 0.25: the multiplier in whole percent (halves to even), then general format.
std::string DropMultiplierText(float multiplier);
// "+25" for 0.25, in whole percent with halves to even.
int WholePercent(float multiplier);

// Degrees the wheels turn when the row moves from lastX to x: 180 per unit, against the movement.
float WheelTurn(float lastX, float x);

// Within this distance of the front the row counts as there already.
constexpr float kFrontTolerance = 0.5f;
constexpr float kScrollSpeed = 40.0f;
// Seconds the scroll to the front takes from x; 0 when it is there already.
double ScrollToFrontSeconds(float x);

}  // namespace herosquadrow
