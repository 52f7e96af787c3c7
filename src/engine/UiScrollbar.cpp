/*
 * Converts between a position along the bar and a percent. Pointer events pass through Follow,
 * which takes the world point into the bar's local space and calls SetPercent; that clamps, moves
 * the thumb and then raises onScroll. Held and up events count only after a press on this bar has
 * set held_.
 */
#include "engine/UiScrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/UiTree.h"

namespace engine {

void Scrollbar::SetPercent(float percent, bool notify) {
    const float p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 1.0f);
    const bool changed = p != percent_;
    percent_ = p;
    PlaceThumb();
    if (changed && notify) onScroll.Invoke(percent_);
}

void Scrollbar::SetThumb(GameObject* thumb) {
    thumb_ = thumb;
    PlaceThumb();
}

void Scrollbar::PlaceThumb() {
    GameObject* thumb = thumb_.get();
    if (!thumb) return;
    Vector3 at = thumb->transform().localPosition();
    // Only x changes, so the thumb keeps its y and z. With the rectangle at x -50 and 200 wide,
    // percent 0.25 gives x 0.
    at.x = rect().x + rect().width * percent_;
    thumb->transform().SetLocalPosition(at);
}

void Scrollbar::OnPointerDown(Vector2 world) {
    held_ = true;
    Follow(world);
}

void Scrollbar::OnPointerHeld(Vector2 world) {
    if (held_) Follow(world);
}

void Scrollbar::OnPointerUp(Vector2 world) {
    if (held_) Follow(world);
    held_ = false;
}

void Scrollbar::OnDisable() {
    Widget::OnDisable();
    held_ = false;
}

void Scrollbar::Follow(Vector2 world) {
    // A bar without width has no percent to compute and would divide by zero.
    if (rect().width <= 0) return;
    const Vector3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    SetPercent((local.x - rect().x) / rect().width);
}

std::string Scrollbar::Describe() const {
    return "Scrollbar " + UiTree::Number(percent_) + (held_ ? " held" : "") + InteractableSuffix();
}

}  // namespace engine
