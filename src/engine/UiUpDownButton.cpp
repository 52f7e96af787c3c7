/*
 * Shows a button's press state by switching two objects on and off. Setters, pointer hooks and
 * disabling all end in ShowState, which stores the state so that a newly assigned object takes the
 * right look at once.
 */
#include "engine/UiUpDownButton.h"

namespace engine {

void UpDownButton::SetUpStateObject(GameObject* object) {
    const Handle<GameObject> replaced = up_;
    // Assigning overwrites the handle, hence the copy above for Hide.
    up_ = object;
    if (replaced != up_) Hide(replaced, down_);
    ShowState(down_shown_);
}

void UpDownButton::SetDownStateObject(GameObject* object) {
    const Handle<GameObject> replaced = down_;
    down_ = object;
    if (replaced != down_) Hide(replaced, up_);
    ShowState(down_shown_);
}

void UpDownButton::Hide(const Handle<GameObject>& replaced, const Handle<GameObject>& kept) {
    // An object that still serves the other state stays as that state wants it.
    if (replaced && replaced != kept) replaced->SetActive(false);
}

void UpDownButton::SetButtonEnabled(bool enabled) {
    SetEnabled(enabled);
    SetInteractable(enabled);
    // A press cut short by disabling never reaches its release.
    if (!enabled) ShowState(false);
}

std::string UpDownButton::Describe() const {
    return std::string("UpDownButton ") + (down_shown_ ? "down" : "up") + (enabled() ? "" : " off") +
           InteractableSuffix();
}

void UpDownButton::OnDisable() {
    Button::OnDisable();
    ShowState(false);
}

void UpDownButton::OnPointerDown(Vector2 world) {
    // The look changes before the base hook, so whatever that runs sees showsDown() up to date.
    ShowState(true);
    Button::OnPointerDown(world);
}

void UpDownButton::OnPointerUp(Vector2 world) {
    ShowState(false);
    Button::OnPointerUp(world);
}

void UpDownButton::ShowState(bool down) {
    down_shown_ = down;
    // One object may serve both states and then stays on. Without this branch the two calls below
    // would leave it hidden whenever the button is released.
    if (up_ && up_ == down_) {
        up_->SetActive(true);
        return;
    }
    if (up_) up_->SetActive(!down);
    if (down_) down_->SetActive(down);
}

}  // namespace engine
