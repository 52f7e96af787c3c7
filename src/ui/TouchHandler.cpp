/*
 * Turns the first touch, or the mouse when there is no touch, into a phase each frame and passes
 * it to Began, Moved or Ended. Began picks the selected object, Moved and Ended measure world
 * distances at that object's depth, and Ended drops it again. Movement without a selection is
 * therefore ignored, including a mouse moving with no button down.
 */
#include "ui/TouchHandler.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/UiWidget.h"

namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void TouchHandler::Update() {
    // Must come before ReadPointer overwrites the position; both the mouse phase and the delta in
    // Moved compare the two.
    lastTouchPosition_ = touchPosition_;
    if (!ReadPointer()) return;
    switch (phase_) {
        case engine::TouchPhase::Began:
            Began();
            break;
        case engine::TouchPhase::Moved:
            Moved();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            Ended();
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

bool TouchHandler::ReadPointer() {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        touchPosition_ = touch.position;
        phase_ = touch.phase;
        return true;
    }
    touchPosition_ = engine::Input::mousePosition();
    // Press and release are tested before movement, so a press made while the mouse moves still
    // counts as Began.
    if (engine::Input::GetMouseButtonDown(0)) {
        phase_ = engine::TouchPhase::Began;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        phase_ = engine::TouchPhase::Ended;
    } else {
        const engine::Vector2 d = touchPosition_ - lastTouchPosition_;
        // The limit applies to the squared distance, so movement up to 0.00001 counts as
        // stationary.
        phase_ = d.x * d.x + d.y * d.y <= 1e-10f ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved;
    }
    return true;
}

engine::GameObject* TouchHandler::TouchableAncestor(engine::GameObject* object) {
    // Starts at the object itself, so the nearest tagged object wins; null when none is tagged up
    // to the root.
    for (engine::GameObject* at = object; at;) {
        if (at->tag() == kTouchableTag) return at;
        engine::Transform* parent = at->transform().parent();
        at = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

void TouchHandler::Began() {
    touchStartPosition_ = touchPosition_;
    touchStartTime_ = engine::Time::time();
    selected_.Reset();
    if (useEventSystem && engine::Widget::IsPointerOverUI(touchPosition_)) {
        for (engine::Widget* hit : engine::Widget::RaycastAll(touchPosition_)) {
            if (engine::GameObject* touchable = TouchableAncestor(&hit->gameObject())) {
                selected_ = touchable->handle();
                return;
            }
        }
        // A pointer over the UI never falls through to the physics ray, even when nothing
        // touchable was hit there.
        return;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::RaycastHit hit;
    // Only the hit object's own tag counts here; its parents are not searched, unlike in the UI
    // branch.
    if (engine::Physics::Raycast(camera->ScreenPointToRay(touchPosition_), hit) && hit.gameObject() &&
        hit.gameObject()->tag() == kTouchableTag)
        selected_ = hit.gameObject()->handle();
}

engine::Vector3 TouchHandler::WorldAtSelection(engine::Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    // With no camera or selection the screen point comes back unchanged, so distances are then in
    // screen units.
    if (!camera || !selected_) return {screen.x, screen.y, 0};
    const engine::Transform& at = selected_->transform();
    const engine::Transform* parent = at.parent();
    // Example: local z 5 under a parent scaled by 2, with the camera at z -10, gives a depth of
    // 20.
    const float depth =
        at.localPosition().z * (parent ? parent->localScale().z : 1.0f) - camera->transform().position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void TouchHandler::Moved() {
    if (!selected_) return;
    touchDelta_ = WorldAtSelection(touchPosition_) - WorldAtSelection(lastTouchPosition_);
}

void TouchHandler::Ended() {
    gesture_ = TouchGesture::none;
    if (selected_ && engine::Time::time() - touchStartTime_ <= TAP_GESTURE_DURATION_THRESHOLD &&
        Distance(WorldAtSelection(touchStartPosition_), WorldAtSelection(touchPosition_)) <=
            TAP_GESTURE_POS_DELTA_THRESHOLD)
        gesture_ = TouchGesture::tap;
    // Cleared last, because the distance check above needs the selection for its depth.
    selected_.Reset();
}
