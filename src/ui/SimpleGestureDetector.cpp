/*
 * Classifies a touch by tests in a fixed order: tap, then speed, then the longer axis and its
 * distance.
 */
#include "ui/SimpleGestureDetector.h"

#include <cmath>

// A move of 60 right and 10 up in 0.1 s covers about 61 pixels at 608 per second, so it is a
// swipeRight.
SimpleGestureDetector::Gesture SimpleGestureDetector::GetGesture(engine::Vector2 start, engine::Vector2 end,
                                                                 float duration) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (duration <= TapMaxDuration && distance < TapMaxDistance) return Gesture::tap;
    // A zero duration with movement is infinitely fast.
    const bool fast = duration > 0 ? distance / duration > SwipeThresholdVelocity : distance > 0;
    if (!fast) return Gesture::unknown;
    if (std::fabs(dx) > std::fabs(dy)) {
        if (std::fabs(dx) <= HorizontalSwipeDistanceThreshold) return Gesture::unknown;
        return dx < 0 ? Gesture::swipeLeft : Gesture::swipeRight;
    }
    // Equal horizontal and vertical movement lands here and counts as vertical.
    if (std::fabs(dy) <= VerticalSwipeDistanceThreshold) return Gesture::unknown;
    return dy < 0 ? Gesture::swipeDown : Gesture::swipeUp;
}
