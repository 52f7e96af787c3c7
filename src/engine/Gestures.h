#pragma once
// The touch-gesture recogniser: it follows the first finger on the screen (or the mouse's first
// button when no finger is down) and raises global gestures, in screen points, during the input
// stage of the frame:
//   tap          the finger is lifted without having moved more than the move tolerance
//   drag begin   the finger has moved more than the move tolerance from where it went down
//                (finger position, start position); then drag move on every frame it moves
//                (finger position, movement since the last move), and drag end when it is lifted
//                or the touch is cancelled (finger position)
//   swipe        the finger is lifted at least the minimum distance from where it went down, within
//                the maximum time, at least at the minimum speed (start position, the main
//                direction, speed in pixels per second)
// The events are the process's; listeners are owned (UiEvent.h). The tolerances are the running
// engine's.
#include "engine/UiEvent.h"
#include "engine/Vector.h"

namespace engine {

enum class SwipeDirection : unsigned { None = 0, Right = 1, Left = 2, Up = 4, Down = 8 };

struct GestureSettings {
    float moveTolerance = 10;       // pixels
    float swipeMinDistance = 50;    // pixels
    float swipeMinVelocity = 150;   // pixels per second
    double swipeMaxDuration = 0.5;  // seconds
};

class GestureRecognizer {
  public:
    static UiEvent<Vector2>& OnTap();
    static UiEvent<Vector2, Vector2>& OnDragBegin();
    static UiEvent<Vector2, Vector2>& OnDragMove();
    static UiEvent<Vector2>& OnDragEnd();
    static UiEvent<Vector2, SwipeDirection, float>& OnSwipe();

    static GestureSettings& settings();
};

class InputState;

// One engine's following of the finger (InputState runs it each frame).
class GestureTracker {
  public:
    GestureSettings settings;
    void Process(const InputState& input, double now);

  private:
    enum class Phase { Began, Held, Ended, Canceled };
    void Follow(Phase phase, Vector2 position, double now);

    bool down_ = false;
    bool dragging_ = false;
    int finger_ = 0;
    bool mouse_ = false;
    Vector2 start_;
    Vector2 last_;
    double startTime_ = 0;
};

}  // namespace engine
