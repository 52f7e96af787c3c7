/*
 * Turns touch or mouse input into tap, drag and swipe events. Process picks the one pointer to
 * follow and passes its state to Follow, which keeps the start point, last point and start time
 * and raises the events. The events are function-local statics shared by the process, while the
 * tolerances belong to the tracker of the current input state.
 */
#include "engine/Gestures.h"

#include <cmath>

#include "engine/Input.h"

namespace engine {

UiEvent<Vector2>& GestureRecognizer::OnTap() {
    static UiEvent<Vector2> event;
    return event;
}

UiEvent<Vector2, Vector2>& GestureRecognizer::OnDragBegin() {
    static UiEvent<Vector2, Vector2> event;
    return event;
}

UiEvent<Vector2, Vector2>& GestureRecognizer::OnDragMove() {
    static UiEvent<Vector2, Vector2> event;
    return event;
}

UiEvent<Vector2>& GestureRecognizer::OnDragEnd() {
    static UiEvent<Vector2> event;
    return event;
}

UiEvent<Vector2, SwipeDirection, float>& GestureRecognizer::OnSwipe() {
    static UiEvent<Vector2, SwipeDirection, float> event;
    return event;
}

GestureSettings& GestureRecognizer::settings() {
    return Input::State().gestures().settings;
}

void GestureTracker::Process(const InputState& input, double now) {
    if (input.touchCount() > 0) {
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch t = input.GetTouch(i);
            if (t.phase == TouchPhase::Began) {
                // A second finger going down is ignored while one is being followed.
                if (down_) continue;
                finger_ = t.fingerId;
                mouse_ = false;
                Follow(Phase::Began, t.position, now);
            } else if (down_ && !mouse_ && t.fingerId == finger_) {
                Follow(t.phase == TouchPhase::Ended      ? Phase::Ended
                       : t.phase == TouchPhase::Canceled ? Phase::Canceled
                                                         : Phase::Held,
                       t.position, now);
            }
        }
        // Any touch keeps the mouse branch from running, so one press is not followed twice.
        return;
    }
    // The mouse, for a desktop without touches (the first touch also drives button 0).
    const Vector2 at = input.mousePosition();
    if (input.GetMouseButtonDown(0) && !down_) {
        mouse_ = true;
        Follow(Phase::Began, at, now);
    } else if (down_ && mouse_ && input.GetMouseButton(0)) {
        Follow(Phase::Held, at, now);
    }
    // Tested apart from the press above, so a press and release within one frame still gives
    // Began, then Ended: a tap.
    if (down_ && mouse_ && input.GetMouseButtonUp(0)) Follow(Phase::Ended, at, now);
}

void GestureTracker::Follow(Phase phase, Vector2 position, double now) {
    if (phase == Phase::Began) {
        down_ = true;
        dragging_ = false;
        start_ = last_ = position;
        startTime_ = now;
        return;
    }
    // This also runs on the lifting frame, so a flick that passes the tolerance in one step still
    // raises drag begin, drag end and perhaps a swipe.
    if (!dragging_ && (position - start_).magnitude() > settings.moveTolerance) {
        dragging_ = true;
        last_ = position;
        GestureRecognizer::OnDragBegin().Invoke(position, start_);
    } else if (dragging_ && !(position == last_)) {
        const Vector2 movement = position - last_;
        last_ = position;
        GestureRecognizer::OnDragMove().Invoke(position, movement);
    }
    if (phase == Phase::Held) return;
    // The state is cleared before the events go out; `dragged` keeps what the rest of the method
    // needs.
    down_ = false;
    const bool dragged = dragging_;
    dragging_ = false;
    if (dragged) GestureRecognizer::OnDragEnd().Invoke(position);
    if (phase == Phase::Canceled) return;
    if (!dragged) {
        GestureRecognizer::OnTap().Invoke(position);
        return;
    }
    const Vector2 path = position - start_;
    const double duration = now - startTime_;
    const float distance = path.magnitude();
    // The distance is the straight line from start to end, so a drag that returns to its start is
    // neither tap nor swipe. The 1e-9 absorbs rounding in the time difference.
    if (distance < settings.swipeMinDistance || duration > settings.swipeMaxDuration + 1e-9) return;
    // With the default settings, 60 pixels in 0.5 s passes the distance and time tests but gives
    // 120 pixels per second, below 150. A zero duration uses the distance itself, avoiding a
    // division by zero.
    const float speed = duration > 0 ? static_cast<float>(distance / duration) : distance;
    if (speed < settings.swipeMinVelocity) return;
    // The longer axis decides, and a tie counts as horizontal: (30, 30) is Right.
    SwipeDirection direction = std::fabs(path.x) >= std::fabs(path.y)
                                   ? (path.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left)
                                   : (path.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down);
    GestureRecognizer::OnSwipe().Invoke(start_, direction, speed);
}

}  // namespace engine
