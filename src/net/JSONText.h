#pragma once
// Text helpers of the JSON tree: number syntax and formatting, string escapes.
#include <cstdint>
#include <string>
#include <string_view>

namespace jsontext {

// The decimal number syntax: white space around it, a leading sign, comma group separators in
// the integer part, a point and an exponent.
bool ParseNumber(std::string_view text, double& value);
// Optional white space and sign, then digits only; false on overflow.
bool ParseInteger(std::string_view text, std::int64_t& value);
// The general format with at most `digits` significant digits (0.5, 1E+21, 1E-05).
std::string FormatGeneral(double value, int digits);
// Every escape of RFC 8259, left to right; \uXXXX (surrogate pairs included) to UTF-8. An
// escape that is not valid stays as written; a lone surrogate becomes U+FFFD.
std::string Unescape(std::string_view text);

}  // namespace jsontext
