#pragma once
// Showing or hiding what a handle names, an object or a component's object; nothing once it is gone.
#include <type_traits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

template <class T>
void SetActive(const Handle<T>& handle, bool active) {
    if (!handle) return;
    if constexpr (std::is_same_v<T, GameObject>)
        handle->SetActive(active);
    else
        handle->gameObject().SetActive(active);
}

}  // namespace engine
