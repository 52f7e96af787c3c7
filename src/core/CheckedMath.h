#pragma once
// Sums and products of numbers that come from outside (a reply, a saved file): the result stays
// within int, pinned to its nearer end, instead of overflowing.
#include <climits>
#include <cstdint>

namespace checked {

inline int Pin(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

inline int Add(int a, int b) {
    return Pin(static_cast<std::int64_t>(a) + b);
}

inline int Sub(int a, int b) {
    return Pin(static_cast<std::int64_t>(a) - b);
}

inline int Mul(int a, int b) {
    return Pin(static_cast<std::int64_t>(a) * b);
}

}  // namespace checked
