/*
 * Builds the text and button objects that the popup templates are made of, each as a new child of
 * the given parent.
 */
#include "ui/DialogParts.h"

namespace dialogparts {

engine::Label& Text(engine::GameObject& parent, const char* name, std::string text) {
    return engine::GameObject::Create(name, &parent).AddComponent<engine::Label>(std::move(text));
}

engine::Button& Button(engine::GameObject& parent, const char* name, engine::Vector3 position,
                       const engine::Component& owner, std::function<void()> click) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(position);
    auto& button = object.AddComponent<engine::Button>();
    // The size ConfirmPopup also gives the art it lays on its buttons.
    button.SetSize({2.5f, 0.8f});
    // The click position is dropped. The click function must not be empty, as it is called without
    // a test.
    button.onClick.AddListener(owner, [click = std::move(click)](engine::Vector2) { click(); });
    return button;
}

}  // namespace dialogparts
