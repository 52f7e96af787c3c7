/*
 * Keeps the scroll position as a fraction of the scrollable length and converts it to and from the
 * content object's local position. Scrolling calls end in SetValue, which records the direction,
 * places the content and then raises onScroll. Update first reads back a content moved from
 * outside, then feeds touches or the mouse to Press, Hold and Release, and last either measures
 * the drag's velocity or glides.
 */
#include "engine/UiScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UiTree.h"

namespace engine {

namespace {
float NonNegative(float v) {
    return std::isnan(v) ? 0 : std::max(v, 0.0f);
}
float Unit(float v) {
    return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void ScrollArea::SetContentLength(float length) {
    // Read before the length changes, because the offset is derived from the value and both
    // lengths. With content 300, visible 100 and value 0.5 the offset is 100; at content 500
    // ScrollTo stores 0.25, which is still offset 100.
    float offset = contentOffset();
    // The offset stays: a new length moves nothing.
    const int direction = direction_;
    contentLength_ = NonNegative(length);
    ScrollTo(offset, false);
    direction_ = direction;
}

void ScrollArea::SetVisibleLength(float length) {
    float offset = contentOffset();
    // The offset stays: a new length moves nothing.
    const int direction = direction_;
    visibleLength_ = NonNegative(length);
    ScrollTo(offset, false);
    direction_ = direction;
}

float ScrollArea::scrollableLength() const {
    return std::max(contentLength_ - visibleLength_, 0.0f);
}

void ScrollArea::SetValue(float value, bool notify) {
    // With nothing to scroll the value is held at 0, whatever was asked for.
    float v = scrollableLength() > 0 ? Unit(value) : 0;
    bool changed = v != value_;
    TakeValue(v);
    // Needed even when the value is unchanged: at value 1, a scrollable length cut from 100 to 50
    // leaves the value at 1 but must move the content to offset 50.
    PlaceContent();
    if (changed && notify) onScroll.Invoke(value_);
}

void ScrollArea::TakeValue(float value) {
    if (value != value_) direction_ = value > value_ ? 1 : -1;
    value_ = value;
}

void ScrollArea::ScrollTo(float offset, bool notify) {
    float scrollable = scrollableLength();
    SetValue(scrollable > 0 ? NonNegative(offset) / scrollable : 0, notify);
}

void ScrollArea::SetContent(GameObject* content) {
    content_ = content;
    if (content) contentOrigin_ = content->transform().localPosition();
    PlaceContent();
}

void ScrollArea::PlaceContent() {
    GameObject* content = content_.get();
    if (!content) return;
    Vector3 p = contentOrigin_;
    if (axis_ == ScrollAxis::Horizontal)
        p.x -= contentOffset();
    else
        p.y += contentOffset();
    content->transform().SetLocalPosition(p);
    // Remembered so that ReadContent can tell the area's own placement from a move made outside.
    placed_ = p;
}

void ScrollArea::ReadContent() {
    GameObject* content = content_.get();
    if (!content) return;
    const Vector3 at = content->transform().localPosition();
    const bool horizontal = axis_ == ScrollAxis::Horizontal;
    // Only the scroll axis is compared, so a move across it is not taken as scrolling.
    if ((horizontal ? at.x : at.y) == (horizontal ? placed_.x : placed_.y)) return;
    placed_ = at;
    // The inverse of PlaceContent: a vertical content with its origin at y 10, found at y 60, has
    // offset 50.
    const float offset = horizontal ? contentOrigin_.x - at.x : at.y - contentOrigin_.y;
    const float scrollable = scrollableLength();
    const float v = scrollable > 0 ? Unit(NonNegative(offset) / scrollable) : 0;
    if (v == value_) return;
    // The content is not placed again here, so one moved past an end stays where it was put while
    // the value clamps to 0 or 1.
    TakeValue(v);
    onScroll.Invoke(value_);
}

void ScrollArea::SetDraggable(bool draggable) {
    draggable_ = draggable;
    if (!draggable) pressing_ = dragging_ = false;
}

void ScrollArea::Update() {
    // Listeners run inside these calls may destroy the area, so Update checks the watch before it
    // touches members again.
    LifetimeWatch alive = Watch();
    ReadContent();
    if (!alive.Alive()) return;
    Widget::Update();
    if (!alive.Alive()) return;
    FollowPointer();
    if (!alive.Alive()) return;
    if (dragging_) {
        const double dt = Time::unscaledDeltaTime();
        // A frame of zero length would divide by zero, so it leaves the velocity as it was.
        if (dt > 0) {
            const float now = static_cast<float>(movedThisFrame_ / dt);
            // The velocity closes part of its gap to this frame's speed, which smooths jitter: a
            // 0.02 s frame closes 20% of it, and a frame of 0.1 s or longer takes the new speed
            // whole.
            const float share = std::min(static_cast<float>(dt * 10), 1.0f);
            velocity_ += (now - velocity_) * share;
        }
        movedThisFrame_ = 0;
    } else {
        Glide();
    }
}

void ScrollArea::OnDisable() {
    Widget::OnDisable();
    pressing_ = dragging_ = false;
}

void ScrollArea::FollowPointer() {
    InputState& input = Input::State();
    if (input.touchCount() > 0) {
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch t = input.GetTouch(i);
            if (t.phase == TouchPhase::Began)
                Press(t.fingerId, t.position);
            else if (pressing_ && t.fingerId == pressFinger_ &&
                     (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled))
                Release(t.position);
            else if (pressing_ && t.fingerId == pressFinger_)
                Hold(t.position);
        }
        // While there are touches the mouse is not read, so one gesture is not handled twice.
        return;
    }
    if (input.GetMouseButtonDown(0))
        Press(0, input.mousePosition());
    else if (pressing_ && input.GetMouseButton(0))
        Hold(input.mousePosition());
    // Kept apart from the chain above so that a press and release within the same frame are both
    // seen.
    if (pressing_ && input.GetMouseButtonUp(0)) Release(input.mousePosition());
}

void ScrollArea::Press(int finger, Vector2 screen) {
    // The first press wins: a second finger is ignored until pressing_ is cleared.
    if (pressing_ || !draggable_ || !ContainsTouch(screen) || !CanReceiveTap()) return;
    // Something of another part of the screen on top of the area keeps the press for itself.
    const Widget* top = TopmostAt(screen);
    if (top && top != this && !top->gameObject().IsChildOf(gameObject())) return;
    pressing_ = true;
    pressFinger_ = finger;
    pressWorld_ = lastWorld_ = TouchToWorld(screen);
    velocity_ = 0;
}

void ScrollArea::Hold(Vector2 screen) {
    const Vector2 world = TouchToWorld(screen);
    if (!dragging_) {
        if ((world - pressWorld_).magnitude() <= dragThreshold) return;
        dragging_ = true;
        movedThisFrame_ = 0;
        // Movement counts from here, so the distance spent crossing the threshold does not make
        // the content jump.
        lastWorld_ = world;
        onBeginDrag.Invoke(world);
        return;
    }
    const Vector2 movement = world - lastWorld_;
    lastWorld_ = world;
    const Vector3 scale = transform().lossyScale();
    const bool horizontal = axis_ == ScrollAxis::Horizontal;
    const float along = horizontal ? movement.x : movement.y;
    const float axisScale = horizontal ? scale.x : scale.y;
    // World movement becomes local units: 3 world units at scale 1.5 move the content by 2. A zero
    // scale has no such conversion and is skipped.
    if (axisScale != 0) movedThisFrame_ += MoveContent(along / axisScale);
}

void ScrollArea::Release(Vector2 screen) {
    pressing_ = false;
    if (!inertia_) velocity_ = 0;
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.Invoke(TouchToWorld(screen));
}

float ScrollArea::MoveContent(float positionChange, bool* clamped) {
    const bool horizontal = axis_ == ScrollAxis::Horizontal;
    const float before = contentOffset();
    // On the horizontal axis position and offset run opposite ways: from offset 20, moving the
    // content 5 to the right gives offset 15 and returns +5.
    const float wanted = horizontal ? before - positionChange : before + positionChange;
    if (clamped) *clamped = wanted < 0 || wanted > scrollableLength();
    ScrollTo(wanted);
    // Measured after clamping, so movement swallowed by an end does not feed the drag velocity.
    const float change = contentOffset() - before;
    return horizontal ? -change : change;
}

void ScrollArea::Glide() {
    if (velocity_ == 0) return;
    if (!inertia_) {
        velocity_ = 0;
        return;
    }
    const double dt = Time::unscaledDeltaTime();
    // Raising the rate to the power dt makes the slowing independent of frame rate: at 0.135,
    // velocity 100 falls to about 36.7 after 0.5 s and 13.5 after 1 s, however the time is split.
    velocity_ *= static_cast<float>(std::pow(static_cast<double>(decelerationRate), dt));
    if (std::fabs(velocity_) < 1) {
        velocity_ = 0;
        return;
    }
    bool clamped = false;
    MoveContent(velocity_ * static_cast<float>(dt), &clamped);
    // At an end the content stops.
    if (clamped) velocity_ = 0;
}

std::string ScrollArea::Describe() const {
    return "ScrollArea " + UiTree::Number(value_) + " offset " + UiTree::Number(contentOffset()) + "/" +
           UiTree::Number(scrollableLength()) + (dragging_ ? " dragging" : "");
}

}  // namespace engine
