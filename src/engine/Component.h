#pragma once
// Behaviour attached to a GameObject. Hooks, in order: Awake (when added to an active object, or
// when its object first becomes active), OnEnable, Start (before its first Update), Update,
// LateUpdate, OnDisable, OnDestroy. OnApplicationPause/Focus/Quit reach every awake component.
// An exception thrown by a hook is caught by the engine and logged; the engine goes on.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Routine.h"

namespace engine {

class Component;
class Engine;
class GameObject;
class Transform;

void Destroy(Component* component);
void DestroyImmediate(Component* component);

// The argument of a method called by name (GameObject::SendMessage): empty or any value.
using MessageArg = std::any;

class Component {
  public:
    // A position in none of the engine's lists.
    static constexpr std::uint32_t kNotListed = UINT32_MAX;

    Component() = default;
    virtual ~Component();
    // Components come from the engine's object memory (engine/ObjectMemory.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* memory, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(memory, align);
    }
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    // Enabled components receive Update, LateUpdate, OnEnable and OnDisable.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Reads not alive once the component is destroyed (at the end of the frame of Destroy, or at once
    // for DestroyImmediate).
    LifetimeWatch Watch() const { return lifetime_.Watch(); }
    bool IsDestroyed() const { return !lifetime_.Alive(); }
    // True from Destroy until the component is gone.
    bool IsDestroying() const { return destroyQueued_; }

    // Cancelled when the component is destroyed: tasks of the component await with it, so that none
    // of their code runs once the component is gone.
    CancellationToken destroyCancellationToken();

    // Starts a routine on this component; its first step runs now. On an inactive object it logs an
    // error and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Methods callable by name through GameObject::SendMessage.
    void RegisterMessage(std::string method, std::function<void(const MessageArg&)> handler);
    bool HandlesMessage(std::string_view method) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend void Destroy(Component*);
    friend void DestroyImmediate(Component*);

    bool Receives(std::string_view method, const MessageArg& arg);
    void StopRoutinesNow();
    void CancelDestroyToken();

    // What the frame loop reads of every component comes first, so that a frame touches one
    // cache line of a component it skips.
    GameObject* gameObject_ = nullptr;
    Engine* engine_ = nullptr;  // set while registered with the engine
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool destroying_ = false;
    // Mirrors gameObject_->activeInHierarchy().
    bool objectActive_ = false;
    // Positions in the engine's lists; kNotListed when absent from one.
    std::uint32_t engineIndex_ = kNotListed;
    std::uint32_t updateIndex_ = kNotListed;
    std::uint32_t lateUpdateIndex_ = kNotListed;
    std::uint32_t pendingStartIndex_ = kNotListed;
    Lifetime lifetime_;
    // What most components never use, made on first use.
    struct Extras {
        std::vector<std::shared_ptr<detail::RoutineCore>> routines;
        std::unique_ptr<CancellationTokenSource> destroyCts;
        std::map<std::string, std::function<void(const MessageArg&)>, std::less<>> messages;
    };
    Extras& extras();
    std::unique_ptr<Extras> extras_;
};

namespace detail {
// Whether a component type has an Update (LateUpdate) of its own: the frame loop calls only the
// components that do. A type whose hook cannot be named (overloaded, not accessible) counts as
// having one.
template <class T>
consteval bool HasOwnUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
        return true;
}
template <class T>
consteval bool HasOwnLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    else
        return true;
}

// Logs an exception that escaped a hook; the engine goes on.
void ReportHookException(const Component& component, const char* hook);

template <class F>
void CallHook(Component& component, const char* hook, F&& f) {
    try {
        f();
    } catch (...) {
        ReportHookException(component, hook);
    }
}
}  // namespace detail

}  // namespace engine
