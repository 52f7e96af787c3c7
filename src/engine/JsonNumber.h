#pragma once
// A JSON number of outside data (a reply, a downloaded bundle, a stored file) read into a narrower
// type with its range checked: nlohmann's own get<int>() of 1e30 is undefined behaviour, and of a
// 20-digit integer it wraps.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Narrow.h"

namespace engine {

// `j` (a number) as T; none when it does not fit.
template <class T>
std::optional<T> JsonNumberOf(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return Narrow<T>(j.get<std::uint64_t>());
    if (j.is_number_integer()) return Narrow<T>(j.get<std::int64_t>());
    return Narrow<T>(j.get<double>());
}

template <class T>
[[noreturn]] void ThrowOutOfRange(const nlohmann::json& j) {
    throw std::out_of_range("the number " + j.dump() + " is out of the range of " +
                            (std::is_floating_point_v<T> ? std::string("float") : std::string("int")) + " (" +
                            std::to_string(sizeof(T) * 8) + " bits)");
}

// `j` as T: what is not a number fails as nlohmann fails it, a number that does not fit throws
// std::out_of_range.
template <class T>
T JsonNumberOrThrow(const nlohmann::json& j) {
    if (!j.is_number()) return j.get<T>();
    const std::optional<T> number = JsonNumberOf<T>(j);
    if (!number) ThrowOutOfRange<T>(j);
    return *number;
}

// The member `key` of an object as T, `fallback` when it is absent; checked as JsonNumberOrThrow.
template <class T>
T JsonValueOrThrow(const nlohmann::json& object, std::string_view key, T fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    return JsonNumberOrThrow<T>(*it);
}

}  // namespace engine
