#pragma once
// Showing and hiding a referenced object or the object of a referenced component; a reference that
// is not set (an optional part of a template) is left alone.
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace cardviews {

inline void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}

template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace cardviews
