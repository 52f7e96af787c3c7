/*
 * Stores callables in two process-wide tables, one keyed by run-time type and one by class name,
 * and calls them by method name and exact parameter types. Registration ends in Put, and both
 * lookups go through Match, so they agree on what counts as the same method. A call on a target
 * with an engine object goes over its components and uses the type lookup for each; other targets
 * go straight to that lookup.
 */
#include "engine/MethodTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

// A template because Entry is private to MethodTable: the members that call this can pass the
// type, while a free function here could not name it.
template <class E>
std::unordered_map<std::type_index, std::vector<E>>& Members() {
    static std::unordered_map<std::type_index, std::vector<E>> table;
    return table;
}

template <class E>
std::map<std::string, std::vector<E>, std::less<>>& Statics() {
    static std::map<std::string, std::vector<E>, std::less<>> table;
    return table;
}

// Keeps name and parameter types unique within a list, which lets Match stop at its first hit.
// Overloads differ in their types and stay side by side: "Set" with int and "Set" with float are
// two entries.
template <class E>
void Put(std::vector<E>& methods, E entry) {
    for (E& existing : methods) {
        if (existing.name == entry.name && existing.parameters == entry.parameters) {
            existing = std::move(entry);
            return;
        }
    }
    methods.push_back(std::move(entry));
}

template <class E>
const E* Match(const std::vector<E>& methods, std::string_view name, const MethodTypes& types) {
    for (const E& entry : methods)
        if (entry.name == name && entry.parameters == types) return &entry;
    return nullptr;
}

}  // namespace

MethodTarget::MethodTarget(GameObject* gameObject) : object(gameObject) {
    if (gameObject) name = gameObject->name();
}

void MethodTable::Add(std::type_index type, Entry entry) {
    Put(Members<Entry>()[type], std::move(entry));
}

void MethodTable::AddStatic(std::string className, Entry entry) {
    Put(Statics<Entry>()[std::move(className)], std::move(entry));
}

bool MethodTable::Call(std::type_index type, void* self, std::string_view name, const MethodTypes& types,
                       const MethodArgs& args) {
    const auto& table = Members<Entry>();
    const auto methods = table.find(type);
    // The invoker reads one argument per registered parameter by index, without a bounds check.
    // Match makes the types equal the parameters, so this count check keeps those reads inside
    // args.
    if (methods == table.end() || args.size() != types.size()) return false;
    const Entry* entry = Match(methods->second, name, types);
    if (!entry) return false;
    // The call may register more methods: keep the callable apart from the table.
    const auto invoke = entry->invoke;
    invoke(self, args);
    return true;
}

bool MethodTable::CallStatic(std::string_view className, std::string_view name, const MethodTypes& types,
                             const MethodArgs& args) {
    const auto& table = Statics<Entry>();
    const auto methods = table.find(className);
    if (methods == table.end() || args.size() != types.size()) return false;
    const Entry* entry = Match(methods->second, name, types);
    if (!entry) return false;
    const auto invoke = entry->invoke;
    // Static callables ignore the object pointer, so null is passed.
    invoke(nullptr, args);
    return true;
}

bool MethodTable::Call(const MethodTarget& target, std::string_view name, const MethodTypes& types,
                       const MethodArgs& args) {
    // Without an engine object, a null self means there is nothing to call and gives false.
    if (!target.object) return target.self && Call(target.type, target.self, name, types, args);
    // A call may destroy components: each is checked just before its turn.
    std::vector<std::pair<Component*, LifetimeWatch>> components;
    for (Component* component : target.object->AllComponents())
        components.emplace_back(component, component->Watch());
    bool called = false;
    for (const auto& [component, alive] : components) {
        if (!alive.Alive() || component->IsDestroying()) continue;
        const Component& dynamic = *component;
        // The type is taken through a reference, so typeid yields the component's run-time class.
        // The cast to void* gives the address of the complete object, which the invoker casts back
        // to that class; a base subobject's address could differ.
        if (Call(typeid(dynamic), dynamic_cast<void*>(component), name, types, args)) called = true;
    }
    return called;
}

bool MethodTable::HasClass(std::string_view className) {
    return Statics<Entry>().contains(className);
}

std::string MethodTable::TypeName(std::type_index type) {
    if (type == typeid(bool)) return "bool";
    if (type == typeid(int)) return "int";
    if (type == typeid(float)) return "float";
    if (type == typeid(std::string)) return "string";
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine
