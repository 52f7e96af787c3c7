#pragma once
// Single-pointer touch tracking for objects tagged "Touchable": the touched object (through the
// UI raycast when useEventSystem is on and the pointer is over the UI, else a physics ray from
// the main camera), the pointer's world movement at its depth, and a tap when it was let go soon
// and near where it went down.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Vector.h"

class TouchHandler : public engine::Component {
  public:
    enum class TouchGesture { none = 0, tap = 1 };
    static constexpr float TAP_GESTURE_POS_DELTA_THRESHOLD = 0.1f;
    static constexpr float TAP_GESTURE_DURATION_THRESHOLD = 0.15f;
    static constexpr const char* kTouchableTag = "Touchable";

    bool useEventSystem = false;

    engine::GameObject* selected() const { return selected_.get(); }
    engine::Vector2 touchPosition() const { return touchPosition_; }
    engine::Vector2 lastTouchPosition() const { return lastTouchPosition_; }
    engine::Vector2 touchStartPosition() const { return touchStartPosition_; }
    engine::TouchPhase touchPhase() const { return phase_; }
    engine::Vector3 touchDelta() const { return touchDelta_; }
    TouchGesture touchGesture() const { return gesture_; }

    void Update() override;

  private:
    // Whether a pointer is down, moved, or let go this frame.
    bool ReadPointer();
    void Began();
    void Moved();
    void Ended();
    engine::Vector3 WorldAtSelection(engine::Vector2 screen) const;
    static engine::GameObject* TouchableAncestor(engine::GameObject* object);

    engine::Handle<engine::GameObject> selected_;
    engine::Vector2 touchPosition_;
    engine::Vector2 lastTouchPosition_;
    engine::Vector2 touchStartPosition_;
    engine::TouchPhase phase_ = engine::TouchPhase::Ended;
    engine::Vector3 touchDelta_;
    double touchStartTime_ = 0;
    TouchGesture gesture_ = TouchGesture::none;
    bool mouseDown_ = false;
};
