#pragma once
// The base of UI widgets: a component with a rectangle in its object's space, a depth (sort order:
// higher is drawn on top) and its state. Touches come in screen points; each widget sees them as
// world points through the camera that takes touches for its layer (UICamera::TouchToWorld), and
// as they are where none does. The hooks get world points. A tap goes to the topmost
// raycast target under the point: highest depth first, then
// the later one in hierarchy order (children over parents, later siblings over earlier ones, the
// persistent scene over the active one). The widget reacts only when the global UI-input switch is
// on, it is active and enabled, and interactable (itself and every CanvasGroup above it); a
// non-interactable target still swallows the tap. Cameras gate taps too (Camera.h): a widget drawn
// only by cameras whose UI camera is off, or takes no touches on its layer, neither takes nor
// swallows them.
// A press and its release must both land on the same widget for a click.
// Widgets that override Update must call Widget::Update, which reads the frame's touches.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class Widget : public Component {
  public:
    const Rect& rect() const { return rect_; }
    void SetRect(Rect rect) { rect_ = rect; }
    // A rectangle of this size centred on the object's origin.
    void SetSize(Vector2 size) { rect_ = {-size.x / 2, -size.y / 2, size.x, size.y}; }
    Vector2 size() const { return {rect_.width, rect_.height}; }
    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // Whether the widget takes (or at least blocks) taps.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool isPressed() const { return pressed_; }
    // While pressed: the finger's last screen point and its movement since the frame before (zero
    // in the frame of the press); after the release, where it was lifted.
    Vector2 touchPosition() const { return touchPosition_; }
    Vector2 touchMovement() const { return touchMovement_; }
    // A container that also takes the presses and clicks of the widgets below it: a tap on a child
    // presses both.
    bool pressesFromChildren() const { return pressesFromChildren_; }
    void SetPressesFromChildren(bool take) { pressesFromChildren_ = take; }

    bool ContainsWorldPoint(Vector2 world) const;
    // A touch's screen point as this widget's world point, and whether it is inside the widget.
    Vector2 TouchToWorld(Vector2 screen) const;
    bool ContainsTouch(Vector2 screen) const;
    Vector2 WorldCenter() const;
    // Whether a tap here now would reach this widget: UI input on, active and enabled, interactable
    // (with its groups).
    bool CanReceiveTap() const;

    // One line of state for the object-tree print, e.g. `Label "Retry"`.
    virtual std::string Describe() const = 0;

    // The topmost active raycast target under a touch's screen point, or null.
    static Widget* TopmostAt(Vector2 screen);
    // Every active raycast target under the point, topmost first (the event system's raycast).
    static std::vector<Widget*> RaycastAll(Vector2 screen);
    // Whether a raycast target lies under the point ("pointer over UI").
    static bool IsPointerOverUI(Vector2 screen) { return TopmostAt(screen) != nullptr; }

    void Update() override;
    void OnDisable() override;

  protected:
    Widget() = default;
    // Pointer hooks. A press starts only on the topmost widget while it can receive taps; the click
    // follows the release only if it still can and the finger is still over it.
    virtual void OnPointerDown(Vector2 /*world*/) {}
    // Each later frame while the press lasts, with the finger's position (on the widget or not).
    virtual void OnPointerHeld(Vector2 /*world*/) {}
    virtual void OnPointerUp(Vector2 /*world*/) {}
    virtual void OnPointerClick(Vector2 /*world*/) {}
    // Appends " disabled" when not interactable (for Describe of interactive widgets).
    std::string InteractableSuffix() const { return interactable_ ? "" : " disabled"; }

  private:
    void PointerDown(int finger, Vector2 screen);
    void PointerUp(int finger, Vector2 screen, bool canceled);
    void PointerHeld(Vector2 screen);
    // Whether the topmost widget under the point is this one, or one below it when this takes its
    // children's presses.
    bool IsTargetAt(Vector2 screen) const;

    Rect rect_;
    int depth_ = 0;
    bool raycastTarget_ = false;
    bool interactable_ = true;
    bool pressed_ = false;
    int pressFinger_ = 0;
    bool pressesFromChildren_ = false;
    Vector2 touchPosition_;
    Vector2 touchMovement_;
};

}  // namespace engine
