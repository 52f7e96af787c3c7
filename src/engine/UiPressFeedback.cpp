/*
 * Polls the button on the same object once per LateUpdate and, when its pressed state flips,
 * replaces the running scale tween with one toward the new target.
 */
#include "engine/UiPressFeedback.h"

#include "engine/GameObject.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"

namespace engine {

void PressFeedback::Start() {
    // Captured once: a scale set after Start does not become the rest scale.
    restScale_ = transform().localScale();
}

void PressFeedback::LateUpdate() {
    const Button* widget = gameObject().GetComponent<Button>();
    const bool held = widget && widget->isPressed();
    // Acting only on a change keeps a held button from restarting the tween every frame.
    if (held == pressed_) return;
    pressed_ = held;
    MoveTo(held ? Vector3{restScale_.x * pressedScale.x, restScale_.y * pressedScale.y,
                          restScale_.z * pressedScale.z}
                : restScale_);
}

void PressFeedback::OnDisable() {
    if (tween_) tween_->Destroy();
    tween_.reset();
    if (pressed_) transform().SetLocalScale(restScale_);
    pressed_ = false;
}

void PressFeedback::MoveTo(Vector3 scale) {
    if (tween_) tween_->Destroy();
    tween_ = TweenTo::LocalScale(transform(), scale, duration, Ease::OutQuad);
    tween_->SetTarget(gameObject());
    tween_->Play();
}

}  // namespace engine
