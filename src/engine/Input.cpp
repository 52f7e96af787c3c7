/*
 * Collects injected touches, mouse events and keys in queues and turns them into one frame's input
 * state. BeginFrame is the point where queued input becomes readable; the getters then answer from
 * that state until the next BeginFrame. Down and up flags last one frame, while held buttons and
 * the mouse position carry over. The static Input functions keep nothing themselves and forward to
 * the current engine's InputState.
 */
#include "engine/Input.h"

#include "engine/Engine.h"
#include "engine/Gestures.h"

namespace engine {

InputState::InputState() : gestures_(std::make_unique<GestureTracker>()) {}
// Defined here, where GestureTracker is expected to be complete, because the header only declares
// it and unique_ptr needs the full type to delete it.
InputState::~InputState() = default;

void InputState::MouseDown(Vector2 position, int button) {
    queuedMouseEvents_.push_back({position, button, true});
}

void InputState::MouseUp(Vector2 position, int button) {
    queuedMouseEvents_.push_back({position, button, false});
}

void InputState::Tap(Vector2 position) {
    queuedTouches_.push_back({0, position, TouchPhase::Began});
    pendingTaps_.push_back({0, position, TouchPhase::Ended});
}

void InputState::BeginFrame() {
    touches_ = std::move(queuedTouches_);
    // The release half of a tap moves up one stage, so a Tap made before frame 5 reads as Began in
    // frame 5 and Ended in frame 6.
    queuedTouches_ = std::move(pendingTaps_);
    pendingTaps_.clear();
    keys_ = std::move(queuedKeys_);
    queuedKeys_.clear();
    for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
    // Events apply in order: a press and a release queued for the same frame set both the down and
    // up flags and leave the button not held.
    for (const auto& e : queuedMouseEvents_) {
        if (e.button < 0 || e.button > 2) continue;
        mouse_ = e.position;
        held_[e.button] = e.down;
        (e.down ? down_ : up_)[e.button] = true;
    }
    queuedMouseEvents_.clear();
    // A queued move is applied after the button events, so its position wins over theirs; a touch
    // below overrides both.
    if (hasQueuedMouse_) {
        mouse_ = queuedMouse_;
        hasQueuedMouse_ = false;
    }
    // Extra touches are dropped, not kept for a later frame.
    if (!multiTouchEnabled && touches_.size() > 1) touches_.resize(1);
    // The first touch drives mouse button 0.
    if (!touches_.empty()) {
        const Touch& t = touches_.front();
        mouse_ = t.position;
        if (t.phase == TouchPhase::Began) down_[0] = held_[0] = true;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            up_[0] = true;
            held_[0] = false;
        }
    }
    // Comes last because gestures are given the state that the steps above have just built.
    gestures_->Process(*this, Engine::Current().unscaledTime());
}

Touch InputState::GetTouch(int index) const {
    // The default touch has finger 0 and phase Began, so it looks like a real press; compare the
    // index with touchCount first.
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<std::size_t>(index)];
}

bool InputState::GetMouseButton(int button) const {
    return button >= 0 && button < 3 && held_[button];
}
bool InputState::GetMouseButtonDown(int button) const {
    return button >= 0 && button < 3 && down_[button];
}
bool InputState::GetMouseButtonUp(int button) const {
    return button >= 0 && button < 3 && up_[button];
}

bool InputState::GetKeyDown(KeyCode key) const {
    for (KeyCode k : keys_)
        if (k == key) return true;
    return false;
}

InputState& Input::State() {
    return Engine::Current().input();
}
int Input::touchCount() {
    return State().touchCount();
}
Touch Input::GetTouch(int index) {
    return State().GetTouch(index);
}
bool Input::GetMouseButton(int button) {
    return State().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State().GetMouseButtonUp(button);
}
Vector2 Input::mousePosition() {
    return State().mousePosition();
}
bool Input::GetKeyDown(KeyCode key) {
    return State().GetKeyDown(key);
}
bool Input::multiTouchEnabled() {
    return State().multiTouchEnabled;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouchEnabled = enabled;
}
bool Input::uiInputEnabled() {
    return State().uiInputEnabled;
}
void Input::SetUIInputEnabled(bool enabled) {
    State().uiInputEnabled = enabled;
}

}  // namespace engine
