#pragma once
// An object of a scene: a name, tag, layer, active flag, transform, ordered children and owned
// components. Objects are made with GameObject::Create (a root of the active scene, or a child) and
// destroyed with engine::Destroy (end of frame) or engine::DestroyImmediate. Raw pointers returned
// here are valid for the current frame only; keep a Handle<GameObject> across frames.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/ObjectList.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

class GameObject {
  public:
    // A new active object at the root of the active scene, or as the last child of `parent`.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject();
    // Objects come from the engine's object memory (engine/ObjectMemory.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // Hierarchy. Children are ordered; index 0 is the first child.
    GameObject* parent() const { return parent_; }
    // Reparents (nullptr: the root of this object's scene), keeping the world placement or not.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    GameObject& root();
    bool IsChildOf(const GameObject& ancestor) const;
    // A descendant by relative path "A/B/C" (names of children), inactive ones included.
    GameObject* Find(std::string_view path) const;
    // "/Root/Child/Leaf".
    std::string Path() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), detail::HasOwnUpdate<T>(), detail::HasOwnLateUpdate<T>());
        return ref;
    }
    // The first component of type T or of a type derived from T.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    // The first component whose type is exactly T.
    template <class T>
    T* GetComponentExact() const {
        for (auto& c : components_) {
            const Component& component = *c;
            if (typeid(component) == typeid(T) && !c->destroying_) return static_cast<T*>(c.get());
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        return out;
    }
    // This object and its descendants depth first in child order; inactive ones only on request.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> AllComponents() const;

    // Calls the method registered under `method` on every component of this object. With
    // RequireReceiver, no receiver logs an error. Returns whether any component received it.
    bool SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Reads not alive once the object is gone: at the end of the frame of Destroy (IsDestroying() is
    // true from the call on), at once for DestroyImmediate.
    LifetimeWatch Watch() const { return lifetime_.Watch(); }
    Handle<GameObject> handle() { return Handle<GameObject>(this); }
    bool IsDestroyed() const { return !lifetime_.Alive(); }
    bool IsDestroying() const { return destroyQueued_; }

    // Lookups over the loaded scenes (the active scene first, then the persistent one), in hierarchy
    // order. FindByPath ("/Root/Child" or "Root/Child") and FindWithTag see active objects only
    // unless asked.
    static GameObject* FindByPath(std::string_view path, bool includeInactive = false);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (GameObject* r : AllRoots()) r->CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* r : AllRoots()) {
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    static std::vector<GameObject*> AllRoots();

  private:
    friend class Scene;
    friend class SceneRegistry;
    friend class ObjectList;
    friend class Component;
    friend class Engine;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    friend void DontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component, bool update, bool lateUpdate);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        children_.ForEach([&](const GameObject& child) { child.CollectInChildren<T>(out, includeInactive); });
    }
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> Detach();
    ObjectList& Siblings() const;
    void DestroyNow();
    class ComponentSnapshot;
    void RunDestroyHooks();
    void DestroyComponentNow(Component* component);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    ObjectList children_;
    // Position in the list that holds this object (its parent's children or its scene's roots).
    std::size_t slot_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

// Destroyed at the end of the frame (with its children and components). Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroyed at the end of the first frame whose game time is `delay` seconds or more past now (a
// delay of 0 or less: this frame's end). The object lives on in the meantime.
void Destroy(GameObject* object, double delay);
// Destroyed now: OnDisable and OnDestroy run before the call returns.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Moves the object's root into the persistent scene, which survives scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
