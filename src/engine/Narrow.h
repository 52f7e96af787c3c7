#pragma once
// Range-checked conversion of a number that came from outside (a reply, a stored file, the
// preferences store) into a narrower type. A plain cast of a value out of the target's range is
// undefined behaviour for floating to integer conversions and silently wraps for integers; here
// it is an empty optional, which the caller reports as a read failure and answers with its
// default. Floating values going to an integer type drop their fraction toward zero, as the cast
// does.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

template <class To, class From>
requires std::is_arithmetic_v<To> && std::is_arithmetic_v<From> &&
    (!std::same_as<To, bool>)&&(!std::same_as<From, bool>)constexpr std::optional<To> Narrow(From value) {
    if constexpr (std::is_integral_v<To> && std::is_integral_v<From>) {
        if (!std::in_range<To>(value)) return std::nullopt;
        return static_cast<To>(value);
    } else if constexpr (std::is_integral_v<To>) {
        // Compared in long double: both bounds are powers of two (exact) and so is every integer
        // of the source's range that matters here.
        const long double whole = std::trunc(static_cast<long double>(value));
        constexpr long double lo = static_cast<long double>(std::numeric_limits<To>::min());
        // max + 1 is a power of two and exact; max itself may not be for 64-bit types.
        constexpr long double hiExclusive =
            (static_cast<long double>(std::numeric_limits<To>::max() / 2) + 1.0L) * 2.0L;
        if (!(whole >= lo && whole < hiExclusive)) return std::nullopt;  // NaN fails too
        return static_cast<To>(whole);
    } else if constexpr (std::is_floating_point_v<From> && sizeof(To) < sizeof(From)) {
        // Outside data holds an infinity only when its text overflowed: out of range as well.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<To>::max()) return std::nullopt;
        return static_cast<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

// Narrow, or `fallback` when the value does not fit.
template <class To, class From>
constexpr To NarrowOr(From value, To fallback) {
    return Narrow<To>(value).value_or(fallback);
}

}  // namespace engine
