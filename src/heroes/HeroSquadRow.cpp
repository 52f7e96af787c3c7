/*
 * Orders the row's entries and turns multipliers, positions and distances into the text, angles
 * and times the screen uses, keeping no state between calls.
 */
#include "heroes/HeroSquadRow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace herosquadrow {

void Sort(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.storeOrder < b.storeOrder; });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.unlocked && !b.unlocked; });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.trainingLevel > b.trainingLevel; });
}

int WholePercent(float multiplier) {
    return static_cast<int>(std::nearbyint(static_cast<double>(multiplier) * 100.0));
}

std::string DropMultiplierText(float multiplier) {
    const float shown = static_cast<float>(WholePercent(multiplier)) * 0.01f + 1.0f;
    char text[32];
    // %g prints up to six significant digits without trailing zeros, so 0.5 gives "x1.5" and the
    // rounding noise of the 0.01f product stays out of the text.
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(shown));
    return text;
}

float WheelTurn(float lastX, float x) {
    return (lastX - x) * 360.0f * 0.5f;
}

double ScrollToFrontSeconds(float x) {
    // From x = -20 the result is 20 / 40 = 0.5 seconds.
    if (std::fabs(x) < kFrontTolerance) return 0;
    return std::fabs(static_cast<double>(x)) / kScrollSpeed;
}

}  // namespace herosquadrow
