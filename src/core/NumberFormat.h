#pragma once
// Numbers as text in the invariant culture, and the rounding rules the game relies on.
//
//   NumberFormat::ToString(0.1f)          "0.1"      floats: general format, 7 significant digits
//   NumberFormat::ToString(1e21)          "1E+21"    doubles: general format, 15 significant digits
//   NumberFormat::ToString(1e-5)          "1E-05"    exponent always signed, at least two digits
//   NumberFormat::Format(2.5, "F2")       "2.50"
//   NumberFormat::Format(42, "D4")        "0042"
//
// Format specifiers (letter case of the letter does not matter, a number after it is the precision):
//   D[n]  integers only: at least n digits, zero padded
//   F[n]  fixed point, n decimals (default 2)
//   N[n]  fixed point with "," every three integer digits, n decimals (default 2)
//   P[n]  times 100, n decimals (default 2), then " %" (the invariant culture's pattern "n %")
//   G[n]  general: n significant digits (default 7 for floats, 15 for doubles, all for integers)
//   a custom pattern of '0' (digit, kept), '#' (digit, dropped when not needed), one '.', ','
//   between digit places (grouping) and '%' (times 100), with literal text before and after,
//   for example "0", "00", "0.0", "#,##0.##".
// An empty specifier is G. Non-finite doubles write "NaN", "Infinity" and "-Infinity".
//
// Digits are made as the runtime the game was written for makes them: the value is first rounded to
// its type's significant digits (15, or 7 for a float), and every rounding to fewer digits then rounds a
// half away from zero. A result that rounds to zero never carries a minus sign.
// A specifier that does not apply (D on a double, an unknown letter) is logged and the general format
// is used instead.
#include <cstdint>
#include <string>
#include <string_view>

namespace NumberFormat {

std::string ToString(double value);
std::string ToString(float value);
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);

std::string Format(double value, std::string_view specifier);
std::string Format(float value, std::string_view specifier);
std::string Format(std::int64_t value, std::string_view specifier);
std::string Format(std::uint64_t value, std::string_view specifier);

// The general format with `precision` significant digits (at least 1).
std::string General(double value, int precision);

// Nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);
// The same at `decimals` decimal places (0 to 15), as value * 10^decimals rounded and scaled back.
double RoundHalfEven(double value, int decimals);
// RoundHalfEven as an integer; NaN gives 0, values beyond the type's range give its limits.
int RoundToInt(double value);
std::int64_t RoundToLong(double value);

}  // namespace NumberFormat
