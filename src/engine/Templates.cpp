/*
 * Maps names to builder functions and runs them on newly created objects. Templates is a static
 * front for the current engine's TemplateRegistry, and documents are wrapped as builders, so
 * Instantiate has a single path for both kinds.
 */
#include "engine/Templates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateDocument.h"

namespace engine {

void TemplateRegistry::Register(std::string name, TemplateBuilder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::IsRegistered(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

const TemplateBuilder* TemplateRegistry::Find(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

void Templates::Register(std::string name, TemplateBuilder builder) {
    Engine::Current().templates().Register(std::move(name), std::move(builder));
}

void Templates::Register(std::string name, TemplateDocument document) {
    // Shared, so copying the builder copies a pointer and not the whole document.
    auto shared = std::make_shared<const TemplateDocument>(std::move(document));
    Register(std::move(name), [shared](GameObject& root) { shared->Fill(root); });
}

bool Templates::IsRegistered(std::string_view name) {
    return Engine::Current().templates().IsRegistered(name);
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    const TemplateBuilder* found = Engine::Current().templates().Find(name);
    if (!found) {
        Log::Error("Template '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    // Copied, because the builder may register templates itself and replace the entry it is
    // running from.
    TemplateBuilder builder = *found;
    // "Prefabs/Card" gives "Card"; a name without a slash is used whole.
    auto slash = name.rfind('/');
    std::string objectName(slash == std::string_view::npos ? name : name.substr(slash + 1));
    GameObject& object = GameObject::Create(std::move(objectName), parent);
    // The builder may destroy its own object, so the reference is used afterwards only if the
    // watch says it is alive.
    auto watch = object.Watch();
    try {
        builder(object);
    } catch (const std::exception& e) {
        Log::Error("Template '" + std::string(name) + "' failed: " + e.what());
        if (watch.Alive()) DestroyImmediate(&object);
        return nullptr;
    }
    return watch.Alive() ? &object : nullptr;
}

}  // namespace engine
