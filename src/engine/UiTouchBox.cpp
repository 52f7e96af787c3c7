/*
 * Ties an object's taps to the state of one collider it refers to.
 */
#include "engine/UiTouchBox.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace engine {

void TouchBox::SetCollider(Collider* collider) {
    collider_ = collider;
}

bool TouchBox::IsOn() const {
    const Collider* box = collider_.get();
    return box && box->isActiveAndEnabled();
}

// A TouchBox that is itself disabled or inactive counts as absent.
bool TouchBox::Allows(const GameObject& object) {
    const auto* box = object.GetComponent<TouchBox>();
    return !box || !box->isActiveAndEnabled() || box->IsOn();
}

}  // namespace engine
