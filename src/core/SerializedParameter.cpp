/*
 * Converts an argument between its saved text and its typed field and hands it out as a std::any
 * with a matching type_index. The kind in _type selects the branch at each step.
 * OnAfterDeserialize has to run before Value for a bool_ or int_ loaded from text, while string_
 * has no field of its own and uses rawValue directly.
 */
#include "core/SerializedParameter.h"

#include <charconv>
#include <cstdlib>

#include "core/VyxDebug.h"
#include "engine/GameObject.h"

// ParamType indexes this array with the numeric value of the kind, so a reordered enum would
// report wrong types: string_ is 3 and must find std::string there.
const std::array<std::type_index, 6> SerializedParameter::typemap = {
    std::type_index(typeid(bool)),        std::type_index(typeid(int)),
    std::type_index(typeid(float)),       std::type_index(typeid(std::string)),
    std::type_index(typeid(Enumeration)), std::type_index(typeid(engine::GameObject*))};

std::string_view SerializedParameter::TypeName(type kind) {
    switch (kind) {
        case type::bool_:
            return "bool_";
        case type::int_:
            return "int_";
        case type::float_:
            return "float_";
        case type::string_:
            return "string_";
        case type::enum_:
            return "enum_";
        case type::object_:
            return "object_";
    }
    return "unknown";
}

namespace {

std::string FloatText(float value) {
    char buffer[32];
    // std::to_chars writes the shortest text that reads back as the same float, 0.1f as "0.1",
    // whatever the locale. It adds no terminator, so the length comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void SerializedParameter::OnBeforeSerialize() {
    switch (_type) {
        case type::float_:
            rawValue = FloatText(_float);
            break;
        case type::int_:
            rawValue = std::to_string(_int);
            break;
        case type::bool_:
            rawValue = _bool ? "True" : "False";
            break;
        default:
            break;
    }
}

void SerializedParameter::OnAfterDeserialize() {
    const char* begin = rawValue.data();
    const char* end = begin + rawValue.size();
    switch (_type) {
        case type::float_: {
            float value = 0.0f;
            // Text that does not start with a number leaves the field as it was; characters after
            // the number are ignored.
            if (std::from_chars(begin, end, value).ec == std::errc()) _float = value;
            break;
        }
        case type::int_: {
            int value = 0;
            // "12abc" gives 12, while "99999999999" is out of range for a 32-bit int and leaves
            // _int unchanged.
            if (std::from_chars(begin, end, value).ec == std::errc()) _int = value;
            break;
        }
        case type::bool_:
            // Unlike the numbers, any other text overwrites the field, with false; "TRUE" counts
            // as false too.
            _bool = rawValue == "True" || rawValue == "true";
            break;
        default:
            break;
    }
}

std::any SerializedParameter::Value() const {
    switch (_type) {
        case type::bool_:
            return _bool;
        case type::int_:
            return _int;
        case type::string_:
            return rawValue;
        default:
            VyxDebug::Assert(
                false, std::string("case statement not implemented for ") + std::string(TypeName(_type)));
            return {};
    }
}

std::type_index SerializedParameter::ParamType() {
    // The type is fixed at the first call; a later change of _type does not alter it.
    if (!_paramType) _paramType = typemap[static_cast<std::size_t>(_type)];
    return *_paramType;
}
