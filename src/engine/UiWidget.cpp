/*
 * Turns the frame's touches or mouse input into press, hold, release and click hooks, and finds
 * the widgets under a point. Each raycast target reads the input in its own Update and decides for
 * itself whether it is hit: PointerDown and PointerUp ask IsTargetAt, which scans the scene
 * through TopmostAt. pressed_ and pressFinger_ bind a press to one finger until it ends. A hook
 * may destroy its widget, so Update and PointerUp hold a lifetime watch and check it before going
 * on.
 */
#include "engine/UiWidget.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiTouchBox.h"

namespace engine {

namespace {
// A touch's world point for widgets of each layer, projected once per layer in one scan.
class TouchPoint {
  public:
    explicit TouchPoint(Vector2 screen) : screen_(screen) {}
    Vector2 For(const GameObject& object) {
        const int layer = object.layer();
        // The cache has slots for layers 0 to 31 only; other layers are projected anew on each
        // call.
        if (layer < 0 || layer >= 32) return UICamera::TouchToWorld(object, screen_);
        const auto index = static_cast<std::size_t>(layer);
        if (!known_[index]) {
            world_[index] = UICamera::TouchToWorld(object, screen_);
            known_[index] = true;
        }
        return world_[index];
    }

  private:
    Vector2 screen_;
    Vector2 world_[32];
    bool known_[32] = {};
};
}  // namespace

// Switching off during a press drops it without a hook: the later release finds pressed_ false, so
// neither OnPointerUp nor OnPointerClick follows.
void Widget::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
}

bool Widget::ContainsWorldPoint(Vector2 world) const {
    // The point is taken at world z 0 and the local z is ignored, so the test is made in the
    // rectangle's own plane coordinates, with the object's transform undone.
    Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    return rect_.Contains({local.x, local.y});
}

Vector2 Widget::WorldCenter() const {
    Vector3 w = transform().TransformPoint({rect_.x + rect_.width / 2, rect_.y + rect_.height / 2, 0});
    return {w.x, w.y};
}

bool Widget::CanReceiveTap() const {
    return Input::uiInputEnabled() && isActiveAndEnabled() && interactable_ && !IsDestroying() &&
           TouchBox::Allows(gameObject()) &&
           CanvasGroup::AllowsInteraction(gameObject()) && UICamera::AllowsTouch(gameObject());
}

Vector2 Widget::TouchToWorld(Vector2 screen) const {
    return UICamera::TouchToWorld(gameObject(), screen);
}

bool Widget::ContainsTouch(Vector2 screen) const {
    return ContainsWorldPoint(TouchToWorld(screen));
}

Widget* Widget::TopmostAt(Vector2 screen) {
    // Later widgets in hierarchy order win ties, so the scan keeps the last of the highest depth.
    Widget* best = nullptr;
    TouchPoint touch(screen);
    for (Widget* w : GameObject::FindObjectsOfType<Widget>()) {
        // interactable_ is not tested here on purpose of the swallowing rule: such a widget can be
        // the result, and CanReceiveTap then refuses the tap.
        if (!w->raycastTarget_ || !w->isActiveAndEnabled() || w->IsDestroying()) continue;
        if (!TouchBox::Allows(w->gameObject())) continue;
        if (!w->ContainsWorldPoint(touch.For(w->gameObject()))) continue;
        // A camera whose UI camera takes no touch there does not offer the widget a tap at all.
        if (!UICamera::AllowsTouch(w->gameObject())) continue;
        if (!best || w->depth_ >= best->depth_) best = w;
    }
    return best;
}

std::vector<Widget*> Widget::RaycastAll(Vector2 screen) {
    std::vector<Widget*> hits;
    TouchPoint touch(screen);
    for (Widget* w : GameObject::FindObjectsOfType<Widget>()) {
        if (!w->raycastTarget_ || !w->isActiveAndEnabled() || w->IsDestroying()) continue;
        if (!TouchBox::Allows(w->gameObject())) continue;
        if (!w->ContainsWorldPoint(touch.For(w->gameObject()))) continue;
        if (!UICamera::AllowsTouch(w->gameObject())) continue;
        hits.push_back(w);
    }
    // Hierarchy order ascending; the later of equal depths is on top, as for TopmostAt.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Widget* a, const Widget* b) { return a->depth_ > b->depth_; });
    // The stable sort leaves equal depths in hierarchy order, so each run of equals is reversed.
    // With A at depth 1, then B and C at 2, the sort gives B, C, A and this loop C, B, A; the
    // front is the widget TopmostAt returns.
    for (auto first = hits.begin(); first != hits.end();) {
        auto last = std::find_if(first, hits.end(),
                                 [first](const Widget* w) { return w->depth_ != (*first)->depth_; });
        std::reverse(first, last);
        first = last;
    }
    return hits;
}

void Widget::Update() {
    if (!raycastTarget_) return;
    InputState& input = Input::State();
    LifetimeWatch alive = Watch();
    if (input.touchCount() > 0) {
        // The watch is asked before each further touch, since a hook run for the previous one may
        // have destroyed this widget.
        for (int i = 0; i < input.touchCount() && alive.Alive(); ++i) {
            Touch t = input.GetTouch(i);
            if (t.phase == TouchPhase::Began)
                PointerDown(t.fingerId, t.position);
            else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                PointerUp(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
            else if (pressed_ && t.fingerId == pressFinger_)
                PointerHeld(t.position);
        }
        return;
    }
    // Mouse fallback: the first touch already drives button 0, so this is only plain mouse input.
    if (input.GetMouseButtonDown(0))
        PointerDown(0, input.mousePosition());
    else if (pressed_ && input.GetMouseButton(0))
        PointerHeld(input.mousePosition());
    // Not an else branch: when the button goes down and up within one frame, both the press and
    // the release are still handled.
    if (alive.Alive() && input.GetMouseButtonUp(0)) PointerUp(0, input.mousePosition(), false);
}

void Widget::OnDisable() {
    pressed_ = false;
}

void Widget::PointerDown(int finger, Vector2 screen) {
    // The own rectangle first: only the few widgets under the finger pay for the scene-wide scan.
    if (pressed_) return;
    const Vector2 world = TouchToWorld(screen);
    // A container taking its children's presses skips the rectangle test, as a child may reach
    // outside it; IsTargetAt decides instead.
    if (!pressesFromChildren_ && !ContainsWorldPoint(world)) return;
    if (!CanReceiveTap() || !IsTargetAt(screen)) return;
    // The press is recorded before the hook runs, so OnPointerDown sees isPressed() true and a
    // movement of zero.
    pressed_ = true;
    pressFinger_ = finger;
    touchPosition_ = screen;
    touchMovement_ = {};
    OnPointerDown(world);
}

void Widget::PointerUp(int finger, Vector2 screen, bool canceled) {
    // Releases of other fingers are ignored, as are those of a press already dropped by disabling.
    if (!pressed_ || finger != pressFinger_) return;
    const Vector2 world = TouchToWorld(screen);
    // Cleared before the hook, so OnPointerUp sees the widget released and may start from a clean
    // state.
    pressed_ = false;
    touchMovement_ = screen - touchPosition_;
    touchPosition_ = screen;
    LifetimeWatch alive = Watch();
    OnPointerUp(world);
    // Asked afresh after OnPointerUp, which may have disabled, covered or destroyed the widget.
    // Alive() must come before the calls that read members.
    if (canceled || !alive.Alive() || !CanReceiveTap() || !IsTargetAt(screen)) return;
    OnPointerClick(world);
}

void Widget::PointerHeld(Vector2 screen) {
    // The movement is measured against the old position, so it has to be computed before that is
    // overwritten.
    touchMovement_ = screen - touchPosition_;
    touchPosition_ = screen;
    OnPointerHeld(TouchToWorld(screen));
}

bool Widget::IsTargetAt(Vector2 screen) const {
    const Widget* top = TopmostAt(screen);
    if (top == this) return true;
    return pressesFromChildren_ && top && top->gameObject().IsChildOf(gameObject());
}

}  // namespace engine
