#pragma once
// Methods called by name with typed arguments, where a language with reflection would look them
// up: a class makes its callable methods known with their parameter types, and a call finds the
// method whose name and parameter types equal the asked ones exactly. Static methods are found
// through the name of their class. An object is matched by its run-time type; methods of a base
// class are not inherited by the lookup.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

using MethodArgs = std::vector<std::any>;
using MethodTypes = std::vector<std::type_index>;

// What a call by name is made on: an engine object (each of its components is tried), or any
// other object of a class that registered methods.
struct MethodTarget {
    GameObject* object = nullptr;
    std::type_index type = typeid(void);
    void* self = nullptr;  // the complete object of run-time type `type`
    std::string name;      // for messages

    MethodTarget() = default;
    MethodTarget(GameObject* gameObject);
    template <class T>
    static MethodTarget Of(T& instance, std::string name = {}) {
        MethodTarget target;
        if constexpr (std::is_polymorphic_v<T>) {
            target.type = typeid(instance);
            target.self = dynamic_cast<void*>(&instance);
        } else {
            target.type = typeid(T);
            target.self = &instance;
        }
        target.name = name.empty() ? std::string(target.type.name()) : std::move(name);
        return target;
    }
    explicit operator bool() const { return object != nullptr || self != nullptr; }
};

class MethodTable {
  public:
    MethodTable() = delete;

    // Makes a member function of T callable on objects whose run-time type is T. Registering a
    // name with the same parameter types again replaces the earlier method.
    template <class T, class R, class... P>
    static void Register(std::string name, R (T::*method)(P...)) {
        Add(typeid(T), MakeEntry<P...>(std::move(name), [method](void* self, auto&&... args) {
                (static_cast<T*>(self)->*method)(std::forward<decltype(args)>(args)...);
            }));
    }
    template <class T, class R, class... P>
    static void Register(std::string name, R (T::*method)(P...) const) {
        Add(typeid(T), MakeEntry<P...>(std::move(name), [method](void* self, auto&&... args) {
                (static_cast<const T*>(self)->*method)(std::forward<decltype(args)>(args)...);
            }));
    }
    // Makes a static function callable under its class's name.
    template <class R, class... P>
    static void RegisterStatic(std::string className, std::string name, R (*function)(P...)) {
        AddStatic(std::move(className), MakeEntry<P...>(std::move(name), [function](void*, auto&&... args) {
                      function(std::forward<decltype(args)>(args)...);
                  }));
    }

    // Calls the method of that name and exactly those parameter types; false when there is none.
    // An empty argument gives its parameter the type's default value.
    static bool Call(std::type_index type, void* self, std::string_view name, const MethodTypes& types,
                     const MethodArgs& args);
    static bool CallStatic(std::string_view className, std::string_view name, const MethodTypes& types,
                           const MethodArgs& args);
    // On an engine object: every live component with such a method is called. On another target,
    // the target itself. Returns whether any was called.
    static bool Call(const MethodTarget& target, std::string_view name, const MethodTypes& types,
                     const MethodArgs& args);
    static bool HasClass(std::string_view className);
    // "bool", "int", "float", "string" for those, else the type's demangled name.
    static std::string TypeName(std::type_index type);

  private:
    struct Entry {
        std::string name;
        MethodTypes parameters;
        std::function<void(void*, const MethodArgs&)> invoke;
    };

    template <class V>
    static V Arg(const std::any& value) {
        if (const V* held = std::any_cast<V>(&value)) return *held;
        return V{};
    }
    template <class... P, class F>
    static Entry MakeEntry(std::string name, F call) {
        Entry entry{std::move(name), {std::type_index(typeid(std::decay_t<P>))...}, {}};
        entry.invoke = [call](void* self, const MethodArgs& args) {
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                call(self, Arg<std::decay_t<P>>(args[I])...);
            }
            (std::index_sequence_for<P...>{});
        };
        return entry;
    }
    static void Add(std::type_index type, Entry entry);
    static void AddStatic(std::string className, Entry entry);
};

}  // namespace engine
