#pragma once
// A click handler on the button of an object a handle names, when it has one.
#include <functional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"

namespace engine {

// `action` runs on each click for as long as `owner` lives.
inline void OnButtonClick(const Handle<GameObject>& object, const Component& owner, std::function<void()> action) {
    if (!object) return;
    if (auto* button = object->GetComponent<Button>())
        button->onClick.AddListener(owner, [action = std::move(action)](Vector2) { action(); });
}

}  // namespace engine
