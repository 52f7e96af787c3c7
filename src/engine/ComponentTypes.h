#pragma once
// Component types registered by name, so that an object template written as a data document
// (engine/TemplateDocument.h) can name the components of its objects. A registration gives the
// type's name and a reader of the fields the document gives it. The engine's own widgets are
// registered from the start ("Label", "SpriteView", "Button"); the game registers its types once.
// Documents come from downloaded bundles: numbers are read range-checked (engine/JsonNumber.h),
// and a reader that throws leaves its component out.
//
//   ComponentTypes::Register<CardView>("CardView", [](CardView& view, const nlohmann::json& fields) {
//       view.SetCardId(JsonValueOrThrow(fields, "card_id", 0));
//   });
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/GameObject.h"

namespace engine {

class ComponentTypes {
  public:
    template <class T>
    using FieldReader = std::function<void(T&, const nlohmann::json& fields)>;

    // A later registration of the same name replaces the earlier one.
    template <class T>
    static void Register(std::string name, FieldReader<T> read = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        Add add = [read = std::move(read)](GameObject& object, const nlohmann::json& fields) -> Component* {
            T& component = object.AddComponent<T>();
            if (read) read(component, fields);
            return &component;
        };
        RegisterType(std::move(name), std::type_index(typeid(T)), std::move(add));
    }

    static bool IsRegistered(std::string_view name);
    // The name a type was registered under; none for an unregistered type.
    static std::optional<std::string> NameOf(const std::type_info& type);
    template <class T>
    static std::optional<std::string> NameOf() {
        return NameOf(typeid(T));
    }

    // Adds a component of the named type to the object and reads its fields. An unknown name or
    // fields that do not read are logged and give none (a component that failed to read its
    // fields is removed again).
    static Component* AddTo(GameObject& object, std::string_view name, const nlohmann::json& fields);

  private:
    using Add = std::function<Component*(GameObject&, const nlohmann::json&)>;
    static void RegisterType(std::string name, std::type_index type, Add add);
};

}  // namespace engine
