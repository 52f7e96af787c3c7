// Destruction of objects and components, and the move into the persistent scene.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

void MarkDestroying(GameObject& o, std::vector<std::pair<GameObject*, LifetimeWatch>>& all) {
    all.emplace_back(&o, o.Watch());
    for (GameObject* c : o.Children()) MarkDestroying(*c, all);
}

}  // namespace

void GameObject::RunDestroyHooks() {
    // Every object of the subtree, parents before children.
    std::vector<std::pair<GameObject*, LifetimeWatch>> all;
    MarkDestroying(*this, all);
    for (auto& [o, w] : all) o->destroying_ = true;
    for (auto& [o, w] : all) {
        if (!w.Alive()) continue;
        for (Component* c : o->AllComponents()) {
            auto cw = c->Watch();
            c->StopRoutinesNow();
            if (cw.Alive() && c->enabledCalled_) {
                c->enabledCalled_ = false;
                detail::CallHook(*c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (auto& [o, w] : all) {
        if (!w.Alive()) continue;
        for (Component* c : o->AllComponents()) {
            if (!c->awoken_) continue;
            auto cw = c->Watch();
            detail::CallHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
            if (cw.Alive()) c->StopRoutinesNow();
        }
    }
    for (auto& [o, w] : all) {
        if (!w.Alive()) continue;
        for (Component* c : o->AllComponents()) c->CancelDestroyToken();
    }
    for (auto& [o, w] : all) {
        if (!w.Alive()) continue;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            c->lifetime_.End();
            if (c->engine_) c->engine_->UnregisterComponent(c.get());
        }
        o->lifetime_.End();
    }
}

void GameObject::DestroyNow() {
    if (destroying_) return;
    RunDestroyHooks();
    auto owned = Detach();
    owned.reset();
}

void GameObject::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    c->destroying_ = true;
    c->StopRoutinesNow();
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        detail::CallHook(*c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_) detail::CallHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
    c->StopRoutinesNow();
    c->CancelDestroyToken();
    c->lifetime_.End();
    if (c->engine_) c->engine_->UnregisterComponent(c);
    auto it =
        std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    auto owned = std::move(*it);
    components_.erase(it);
}

void Destroy(GameObject* object) {
    if (!object || object->destroying_ || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    Engine::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || component->destroying_ || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    Engine::Current().QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object) object->DestroyNow();
}

void DestroyImmediate(Component* component) {
    if (component && component->gameObject_) component->gameObject_->DestroyComponentNow(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroying_) return;
    if (object->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene& persistent = Engine::Current().scenes().persistent();
    if (object->scene_ == &persistent) return;
    auto owned = object->Detach();
    if (!owned) return;
    persistent.roots_.push_back(std::move(owned));
    object->SetSceneRecursive(&persistent);
}

}  // namespace engine
