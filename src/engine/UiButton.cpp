/*
 * Turns a widget's pointer callbacks into button events. A tap and a direct Click both end in the
 * virtual Clicked, so an override changes both.
 */
#include "engine/UiButton.h"

#include "engine/Input.h"

namespace engine {

Button::Button() {
    SetRaycastTarget(true);
}

bool Button::Click() {
    if (!CanReceiveTap()) return false;
    Clicked(WorldCenter());
    return true;
}

std::string Button::Describe() const {
    return "Button" + InteractableSuffix();
}

void Button::OnPointerDown(Vector2 world) {
    onPress.Invoke(world);
}

void Button::OnPointerHeld(Vector2 world) {
    // An onHold listener may destroy this button or end the press, so the watch is tested before
    // isPressed touches the object.
    LifetimeWatch alive = Watch();
    onHold.Invoke(world);
    if (alive.Alive() && isPressed()) onInputUpdate.Invoke(touchPosition(), touchMovement());
}

void Button::OnPointerUp(Vector2 world) {
    onRelease.Invoke(world);
}

void Button::OnPointerClick(Vector2 world) {
    Clicked(world);
}

void Button::Clicked(Vector2 world) {
    onClick.Invoke(world);
}

}  // namespace engine
