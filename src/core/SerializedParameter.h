#pragma once
// One argument of a call configured as data: its kind, its saved text and the parsed value.
#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {
class GameObject;
}

// Marks a field shown read-only in the editor; it has no effect when the program runs.
struct ReadOnlyAttribute {};

class SerializedParameter {
  public:
    enum class type { bool_ = 0, int_ = 1, float_ = 2, string_ = 3, enum_ = 4, object_ = 5 };
    // C++ enumerations share no common type: this stands for the declared type of an enum_ value.
    struct Enumeration {};

    // The declared type of each kind, in kind order.
    static const std::array<std::type_index, 6> typemap;
    static std::string_view TypeName(type kind);

    type _type = type::bool_;
    std::string rawValue;
    bool _bool = false;
    int _int = 0;
    float _float = 0.0f;

    // rawValue takes the text of the float, int or bool ("True"/"False") value of those kinds.
    void OnBeforeSerialize();
    // The float, int or bool value of those kinds is parsed from rawValue.
    void OnAfterDeserialize();

    // The value for bool_, int_ and string_; for the other kinds an assertion fails and the value
    // is empty.
    std::any Value() const;
    std::type_index ParamType();

    bool Bool() const { return _bool; }
    int Int() const { return _int; }
    float Float() const { return _float; }
    const std::string& String() const { return rawValue; }

  private:
    std::optional<std::type_index> _paramType;
};
