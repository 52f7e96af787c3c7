#pragma once
// Classifies a finished touch from its start, end and duration (screen pixels and seconds).
#include "engine/Vector.h"

class SimpleGestureDetector {
  public:
    enum class Gesture { tap = 0, swipeUp = 1, swipeDown = 2, swipeLeft = 3, swipeRight = 4, unknown = 5 };

    static inline float TapMaxDuration = 0.25f;
    static inline float TapMaxDistance = 8;
    static inline float SwipeThresholdVelocity = 300;
    static inline float HorizontalSwipeDistanceThreshold = 50;
    static inline float VerticalSwipeDistanceThreshold = 50;

    static Gesture GetGesture(engine::Vector2 start, engine::Vector2 end, float duration);
};
