/*
 * Creates and extends game objects for templates built in code. The helpers return references, so
 * a builder can go on wiring what it has just made, while RegisterOnce controls when the finished
 * tree wakes.
 */
#include "ui/home/TemplateParts.h"

namespace templateparts {

engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}

engine::Label& Text(engine::GameObject& parent, const char* name, std::string text, engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object.AddComponent<engine::Label>(std::move(text));
}

engine::Button& Tappable(engine::GameObject& object, engine::Vector2 size) {
    auto& button = object.AddComponent<engine::Button>();
    button.SetSize(size);
    return button;
}

// The first registration of a name wins and a later builder is dropped. The root gets back the
// active state it came with, so one that arrived inactive stays so.
void RegisterOnce(const char* name, engine::TemplateBuilder builder) {
    if (engine::Templates::IsRegistered(name)) return;
    engine::Templates::Register(name, [builder = std::move(builder)](engine::GameObject& root) {
        const bool active = root.activeSelf();
        root.SetActive(false);
        builder(root);
        root.SetActive(active);
    });
}

}  // namespace templateparts
