/*
 * Keeps the tree of game objects: creation, parenting, activation, lookup by path or tag, and
 * messages. An object is owned by its parent's child list or, without a parent, by its scene's
 * root list, and it owns its components and children, so its end takes the subtree along. Whether
 * it is active in the hierarchy is cached and copied into its components; UpdateActiveInHierarchy
 * spreads a change and fires the hooks that go with it. Hooks can alter the tree, so walks that
 * call them use a snapshot with lifetime watches.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ObjectMemory.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// Pointers with liveness, for walking a list that hooks may change.
template <class T>
std::vector<std::pair<T*, LifetimeWatch>> Snapshot(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<std::pair<T*, LifetimeWatch>> out;
    out.reserve(items.size());
    for (auto& i : items) out.emplace_back(i.get(), i->Watch());
    return out;
}

std::vector<std::pair<GameObject*, LifetimeWatch>> Snapshot(const ObjectList& items) {
    std::vector<std::pair<GameObject*, LifetimeWatch>> out;
    out.reserve(items.size());
    items.ForEach([&out](GameObject& o) { out.emplace_back(&o, o.Watch()); });
    return out;
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b". The parts are views into the caller's
// text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

void* GameObject::operator new(std::size_t size) {
    return detail::AllocateObjectMemory(size);
}

void GameObject::operator delete(void* memory, std::size_t size) noexcept {
    detail::FreeObjectMemory(memory, size);
}

GameObject::~GameObject() {
    // Ended first, so watches already report this object as gone while its children and components
    // are torn down.
    lifetime_.End();
    // Children first, then components, each newest last as they were added.
    children_.Clear();
    components_.clear();
}

// A child takes its scene and active state from the parent; no hook is due, as it has no
// components yet. The returned reference stays valid when ownership moves into the list, because
// the object itself does not move.
GameObject& GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& ref = *owned;
    if (parent) {
        ref.parent_ = parent;
        ref.scene_ = parent->scene_;
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.PushBack(std::move(owned));
    } else {
        Scene& scene = engine.scenes().active();
        ref.scene_ = &scene;
        scene.roots_.PushBack(std::move(owned));
    }
    return ref;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    children_.ForEach([layer](GameObject& c) { c.SetLayerRecursively(layer); });
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroying_) return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only the object's own
    // flag changes, and its hooks wait until the parent becomes active.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // An unchanged result ends the walk, since nothing below can change either.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // All components get the new state before the first hook runs, so no hook sees its siblings
    // half updated.
    for (auto& c : components_) c->objectActive_ = now;
    auto watch = Watch();
    for (auto& [c, w] : Snapshot(components_)) {
        // An earlier hook may have destroyed this component or switched the object back. In the
        // second case the nested call has already dealt with the components, so the rest are
        // skipped.
        if (!w.Alive() || c->destroying_ || activeInHierarchy_ != now) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                detail::CallHook(*c, "Awake", [c = c] { c->Awake(); });
            }
            // Checked again because Awake may have destroyed or disabled the component or
            // deactivated the object. enabledCalled_ pairs the hooks: OnDisable runs only after an
            // OnEnable, and neither runs twice in a row.
            if (w.Alive() && c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
                c->enabledCalled_ = true;
                detail::CallHook(*c, "OnEnable", [c = c] { c->OnEnable(); });
            }
        } else {
            // A routine stops for good when its object is deactivated.
            c->StopRoutinesNow();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                detail::CallHook(*c, "OnDisable", [c = c] { c->OnDisable(); });
            }
        }
    }
    if (!watch.Alive() || activeInHierarchy_ != now) return;
    // Children follow after this object's own components. One that a hook moved to another parent
    // is left out, as SetParent has updated it there.
    for (auto& [child, w] : Snapshot(children_))
        if (w.Alive() && child->parent_ == this) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    children_.ForEach([scene](GameObject& c) { c.SetSceneRecursive(scene); });
}

ObjectList& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Needs parent_ and scene_ to still name the old place. The caller must put the result into a new
// list, or the object dies with the pointer.
std::unique_ptr<GameObject> GameObject::Detach() {
    return Siblings().Take(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || destroying_) return;
    // Refused because the object would end up inside its own subtree, cut off from the scene and
    // owning itself.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot make '" + name_ + "' a child of its own descendant '" + parent->name_ + "'");
        return;
    }
    // World values are read before detaching, while the old parent still determines them.
    Vector3 position = transform_.position();
    Vector3 euler = transform_.eulerAngles();
    Vector3 scale = transform_.lossyScale();
    auto owned = Detach();
    if (!owned) return;
    if (parent) {
        parent_ = parent;
        parent->children_.PushBack(std::move(owned));
        SetSceneRecursive(parent->scene_);
    } else {
        parent_ = nullptr;
        // A new root stays in the scene it already belonged to.
        scene_->roots_.PushBack(std::move(owned));
    }
    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetEulerAngles(euler);
        Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0 gives
        // 0 instead of dividing by it.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        transform_.SetLocalScale(
            {div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
    }
    // Comes last, so hooks find the object already in its new place with its final transform.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return children_.At(index);
}

std::vector<GameObject*> GameObject::Children() const {
    return children_.Pointers();
}

int GameObject::GetSiblingIndex() const {
    return Siblings().IndexOf(this);
}

void GameObject::SetSiblingIndex(int index) {
    ObjectList& list = Siblings();
    int current = list.IndexOf(this);
    if (current < 0 || list.empty()) return;
    // With five siblings, 9 becomes 4 and -1 becomes 0.
    int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    list.Move(static_cast<std::size_t>(current), static_cast<std::size_t>(target));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

GameObject& GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Takes the first child of each name that is not being destroyed, active or not, and does not go
// back to try a namesake. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    for (auto name : SplitPath(path)) {
        const GameObject* next =
            at->children_.FindFirst([&](const GameObject& c) { return c.name_ == name && !c.destroying_; });
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// Built from the object upwards: B under root A gives "/A/B", a form FindByPath accepts.
std::string GameObject::Path() const {
    std::string path;
    for (const GameObject* o = this; o; o = o->parent_) path = "/" + o->name_ + path;
    return path;
}

std::vector<Component*> GameObject::AllComponents() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (!c->destroying_) out.push_back(c.get());
    return out;
}

void GameObject::Attach(std::unique_ptr<Component> component, bool update, bool lateUpdate) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->objectActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    // Registered before Awake, so the engine already knows the component if that hook destroys it.
    Engine::Current().RegisterComponent(c, update, lateUpdate);
    if (!activeInHierarchy_) return;  // Awake waits until the object becomes active
    auto w = c->Watch();
    c->awoken_ = true;
    detail::CallHook(*c, "Awake", [c] { c->Awake(); });
    // If Awake switches the object off and on again, the nested update has already called
    // OnEnable; enabledCalled_ prevents a second call.
    if (w.Alive() && c->enabled_ && !c->enabledCalled_ && activeInHierarchy_ && !c->destroying_) {
        c->enabledCalled_ = true;
        detail::CallHook(*c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// Delivers to every live component and does not stop at the first receiver. An inactive object
// receives nothing, which counts as having no receiver.
bool GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    if (activeInHierarchy_) {
        for (auto& [c, w] : Snapshot(components_))
            if (w.Alive() && !c->destroying_ && c->Receives(method, arg)) received = true;
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(method) + " has no receiver!");
    return received;
}

// Active scene first, then the persistent one, so searches that stop at the first match prefer the
// active scene.
std::vector<GameObject*> GameObject::AllRoots() {
    auto& scenes = Engine::Current().scenes();
    auto roots = scenes.active().GetRootGameObjects();
    auto persistent = scenes.persistent().GetRootGameObjects();
    roots.insert(roots.end(), persistent.begin(), persistent.end());
    return roots;
}

GameObject* GameObject::FindByPath(std::string_view path, bool includeInactive) {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    // Roots sharing the name are tried in turn, so a path that fails under one can still succeed
    // under the next. Only the final object's active state is tested, which covers its ancestors
    // too.
    for (GameObject* root : AllRoots()) {
        if (root->name_ != parts.front() || root->destroying_) continue;
        GameObject* at = root;
        for (std::size_t i = 1; at && i < parts.size(); ++i) at = at->Find(parts[i]);
        if (at && (includeInactive || at->activeInHierarchy_)) return at;
    }
    return nullptr;
}

namespace {
// Depth first, a parent before its children. An inactive or dying object hides its whole subtree,
// even children that carry the tag.
void CollectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    if (o.CompareTag(tag)) {
        out.push_back(&o);
        if (firstOnly) return;
    }
    for (GameObject* c : o.Children()) {
        if (firstOnly && !out.empty()) return;
        CollectTagged(*c, tag, out, firstOnly);
    }
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* r : AllRoots()) {
        CollectTagged(*r, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* r : AllRoots()) CollectTagged(*r, tag, out, false);
    return out;
}

}  // namespace engine
