// Destruction of objects and components, and the move into the persistent scene.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// A short list kept inline, on the heap only past N entries: destroying one object with one
// component, the usual case, allocates nothing.
template <class T, std::size_t N>
class InlineList {
  public:
    void push_back(T value) {
        // With N = 4 the fifth value has size_ 4 and goes to heap_[0], where operator[] finds it
        // as i - N. size_ counts both parts.
        if (size_ < N)
            inline_[size_] = std::move(value);
        else
            heap_.push_back(std::move(value));
        ++size_;
    }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return i < N ? inline_[i] : heap_[i - N]; }

  private:
    std::array<T, N> inline_{};
    std::vector<T> heap_;
    std::size_t size_ = 0;
};

using Watched = std::pair<GameObject*, LifetimeWatch>;

}  // namespace

// The components of one object when a pass of hooks starts: hooks may add or destroy components,
// and the pass goes over those that were there.
class GameObject::ComponentSnapshot {
  public:
    // Components already being destroyed are left out, so their hooks do not run a second time
    // from here.
    explicit ComponentSnapshot(const GameObject& o) {
        for (auto& c : o.components_)
            if (!c->destroying_) list_.push_back(c.get());
    }
    template <class F>
    void ForEach(F&& f) {
        for (std::size_t i = 0; i < list_.size(); ++i) f(list_[i]);
    }

  private:
    InlineList<Component*, 4> list_;
};

// Runs in passes over the whole subtree: OnDisable everywhere, then OnDestroy everywhere, then the
// tokens, then the end of each lifetime. An OnDestroy hook therefore still finds the other objects
// of the subtree reading alive.
void GameObject::RunDestroyHooks() {
    // Every object of the subtree, parents before children (depth first, in child order).
    InlineList<Watched, 1> all;
    std::vector<GameObject*> pending;
    // An object without children skips the stack, so the usual case needs no allocation for it.
    if (children_.empty())
        all.push_back({this, Watch()});
    else
        pending.push_back(this);
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        all.push_back({o, o->Watch()});
        const std::size_t at = pending.size();
        o->children_.ForEach([&pending](GameObject& c) { pending.push_back(&c); });
        // The stack pops from its end, so the children just pushed are reversed. For P with
        // children A and B the stack becomes B, A: A and its whole subtree are listed before B.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(at), pending.end());
    }
    // Marked before any hook runs, so a DestroyNow that a hook calls on an object of this subtree
    // returns at once.
    for (std::size_t i = 0; i < all.size(); ++i) all[i].first->destroying_ = true;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].second.Alive()) continue;
        ComponentSnapshot(*all[i].first).ForEach([](Component* c) {
            auto cw = c->Watch();
            c->StopRoutinesNow();
            if (cw.Alive() && c->enabledCalled_) {
                // Cleared before the call, so that code reached from the hook does not find
                // OnDisable still owed.
                c->enabledCalled_ = false;
                detail::CallHook(*c, "OnDisable", [c] { c->OnDisable(); });
            }
        });
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].second.Alive()) continue;
        ComponentSnapshot(*all[i].first).ForEach([](Component* c) {
            // A component that never awoke, on an object that was never active, gets no OnDestroy.
            if (!c->awoken_) return;
            auto cw = c->Watch();
            detail::CallHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
            // OnDisable or OnDestroy may have started new routines since the first stop.
            if (cw.Alive()) c->StopRoutinesNow();
        });
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].second.Alive()) continue;
        ComponentSnapshot(*all[i].first).ForEach([](Component* c) { c->CancelDestroyToken(); });
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto& [o, w] = all[i];
        if (!w.Alive()) continue;
        // No hooks are called in this pass, so it walks the component list itself instead of a
        // snapshot.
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
    // Detach hands over ownership; resetting it may free this object, so no member may be touched
    // afterwards.
    auto owned = Detach();
    owned.reset();
}

void GameObject::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    // Set first: a hook that destroys this same component again returns at the check above.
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
    // Searched only now, because the hooks may have changed the list and any earlier iterator with
    // it.
    auto it =
        std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // Moved out before the erase, so the component's destructor runs when the list no longer holds
    // it.
    auto owned = std::move(*it);
    components_.erase(it);
}

// Only queues the object; the flag keeps a second call from queueing it twice.
void Destroy(GameObject* object) {
    if (!object || object->destroying_ || object->destroyQueued_) return;
    object->destroyQueued_ = true;
    Engine::Current().QueueDestroy(object);
}

void Destroy(GameObject* object, double delay) {
    if (delay <= 0) return Destroy(object);
    if (!object || object->IsDestroying() || object->IsDestroyed()) return;
    Engine& engine = Engine::Current();
    // The delay counts on the engine's clock: 2.5 asked for at time 10 falls due at 12.5.
    engine.QueueDestroyAt(object, engine.time() + delay);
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
    // A component that was never attached to an object is left alone.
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
    // Without ownership there is nothing to hand to the persistent scene.
    if (!owned) return;
    persistent.roots_.PushBack(std::move(owned));
    // The children move along with their root, so their scene pointers must change too.
    object->SetSceneRecursive(&persistent);
}

}  // namespace engine
