#pragma once
// Reads of the general serializer with every number range-checked. The serializer itself casts a
// JSON number into the member's type unchecked (a card's "attack" of 1e30 into an int is undefined
// behaviour); jsonbinding::Read checks numbers, the optionals, lists and maps that hold them, and
// enumerations without a converter of their own, and hands everything else to the serializer. A
// number that does not fit throws std::out_of_range, which the member read logs and skips.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/JsonNumber.h"

namespace jsonbinding {

template <class T>
inline constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// An enumeration read by a from_json of its own (found by argument-dependent lookup) keeps it.
template <class E>
concept HasOwnReader = requires(const nlohmann::json& j, E& e) {
    from_json(j, e);
};

template <class T>
std::optional<T> NumberOf(const nlohmann::json& j) {
    return engine::JsonNumberOf<T>(j);
}

// Every overload is declared before any is defined, so that nested containers find each other.
template <class T>
void Read(const nlohmann::json& j, T& value);
template <class T>
void Read(const nlohmann::json& j, std::optional<T>& value);
template <class T, class A>
void Read(const nlohmann::json& j, std::vector<T, A>& value);
template <class V, class C, class A>
void Read(const nlohmann::json& j, std::map<std::string, V, C, A>& value);
template <class V, class H, class E, class A>
void Read(const nlohmann::json& j, std::unordered_map<std::string, V, H, E, A>& value);

template <class T>
void ReadNumber(const nlohmann::json& j, T& value) {
    value = engine::JsonNumberOrThrow<T>(j);  // booleans as the serializer reads them
}

template <class T>
void Read(const nlohmann::json& j, std::optional<T>& value) {
    if (j.is_null()) {
        value.reset();
        return;
    }
    T inner{};
    Read(j, inner);
    value = std::move(inner);
}

template <class T, class A>
void Read(const nlohmann::json& j, std::vector<T, A>& value) {
    if constexpr (std::is_same_v<T, bool>) {
        j.get_to(value);
    } else {
        if (!j.is_array()) {
            j.get_to(value);  // fails as the serializer fails it
            return;
        }
        std::vector<T, A> out;
        out.reserve(j.size());
        for (const auto& element : j) {
            T item{};
            Read(element, item);
            out.push_back(std::move(item));
        }
        value = std::move(out);
    }
}

// Maps with text keys; maps with other keys go through DictionaryKeyConverter, which reads its
// values with Read.
template <class V, class C, class A>
void Read(const nlohmann::json& j, std::map<std::string, V, C, A>& value) {
    if (!j.is_object()) {
        j.get_to(value);
        return;
    }
    std::map<std::string, V, C, A> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        V item{};
        Read(it.value(), item);
        out.emplace(it.key(), std::move(item));
    }
    value = std::move(out);
}

template <class V, class H, class E, class A>
void Read(const nlohmann::json& j, std::unordered_map<std::string, V, H, E, A>& value) {
    if (!j.is_object()) {
        j.get_to(value);
        return;
    }
    std::unordered_map<std::string, V, H, E, A> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        V item{};
        Read(it.value(), item);
        out.emplace(it.key(), std::move(item));
    }
    value = std::move(out);
}

template <class T>
void Read(const nlohmann::json& j, T& value) {
    if constexpr (kIsNumber<T>) {
        ReadNumber(j, value);
    } else if constexpr (std::is_enum_v<T> && !HasOwnReader<T>) {
        using U = std::underlying_type_t<T>;
        U number{};
        ReadNumber(j, number);
        value = static_cast<T>(number);
    } else {
        j.get_to(value);
    }
}

}  // namespace jsonbinding
