#pragma once
// A horizontal or vertical scroll area: content longer than the visible length scrolls by an
// offset 0..(content - visible), read also as a value 0..1. The content object, when set, is moved
// to show the offset (left for horizontal, up for vertical); moved from outside (a tween), the
// area reads the offset back from it.
// Dragging: a finger pressed inside the area's rectangle, where nothing outside the area's own
// objects lies on top, drags the content once it has moved more than dragThreshold (world units);
// the press stops a gliding content. While dragged the content follows the finger and its
// velocity (content units per second along the axis, positive to the right or up) follows its
// movement; released, it glides on with inertia, slowing by decelerationRate per second, and stops
// below 1 unit per second or at an end. Without inertia it stops when released.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiWidget.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };

class ScrollArea : public Widget {
  public:
    explicit ScrollArea(ScrollAxis axis = ScrollAxis::Vertical) : axis_(axis) {}

    // Raised with the new value 0..1.
    UiEvent<float> onScroll;
    // Raised when a drag starts and ends, with the finger's world point.
    UiEvent<Vector2> onBeginDrag;
    UiEvent<Vector2> onEndDrag;

    ScrollAxis axis() const { return axis_; }
    float contentLength() const { return contentLength_; }
    float visibleLength() const { return visibleLength_; }
    // Lengths are clamped at 0; the offset is clamped again to the new range.
    void SetContentLength(float length);
    void SetVisibleLength(float length);
    // content - visible, at least 0.
    float scrollableLength() const;

    float value() const { return value_; }
    float contentOffset() const { return value_ * scrollableLength(); }
    // By fraction 0..1, or by offset (divided by the scrollable length); both clamped.
    void SetValue(float value, bool notify = true);
    void ScrollTo(float offset, bool notify = true);
    void ScrollToStart(bool notify = true) { SetValue(0, notify); }
    // The direction of the latest change of the offset, by whatever moved it: toward the content's
    // end (right, or down) or its start (left, or up). Neither before the first change.
    bool isMovingRight() const { return direction_ > 0; }
    bool isMovingLeft() const { return direction_ < 0; }

    GameObject* content() const { return content_.get(); }
    // The content's local position now is its position at offset 0.
    void SetContent(GameObject* content);
    // The content's local position at offset 0.
    Vector3 contentOrigin() const { return contentOrigin_; }

    bool draggable() const { return draggable_; }
    void SetDraggable(bool draggable);
    bool isDragging() const { return dragging_; }
    float velocity() const { return velocity_; }
    void SetVelocity(float velocity) { velocity_ = velocity; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // Drawn, the content is clipped to the area's rectangle unless this is off (an area whose
    // content moves over its neighbours, like a board whose cards lunge at the leaders). An area
    // whose rectangle was never set shows none of its content: whoever places one sizes it.
    bool clipsContent() const { return clipsContent_; }
    void SetClipsContent(bool clips) { clipsContent_ = clips; }
    float decelerationRate = 0.135f;
    float dragThreshold = 0.1f;

    std::string Describe() const override;

    void Update() override;
    void OnDisable() override;

  private:
    void PlaceContent();
    // Takes an offset from a content moved from outside.
    void ReadContent();
    void FollowPointer();
    void Press(int finger, Vector2 screen);
    void Hold(Vector2 screen);
    void Release(Vector2 screen);
    // Moves the content by a change of its position along the axis; returns the change made and
    // tells whether an end stopped it.
    float MoveContent(float positionChange, bool* clamped = nullptr);
    void TakeValue(float value);
    void Glide();

    ScrollAxis axis_;
    float contentLength_ = 0;
    float visibleLength_ = 0;
    float value_ = 0;
    int direction_ = 0;
    Handle<GameObject> content_;
    Vector3 contentOrigin_;
    Vector3 placed_;
    bool draggable_ = true;
    bool clipsContent_ = true;
    bool inertia_ = true;
    bool pressing_ = false;
    bool dragging_ = false;
    int pressFinger_ = 0;
    Vector2 pressWorld_;
    Vector2 lastWorld_;
    float velocity_ = 0;
    float movedThisFrame_ = 0;
};

}  // namespace engine
