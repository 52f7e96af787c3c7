/*
 * Turns numbers into text by way of a Decimal, a string of significant digits with a power of ten,
 * so that rounding works on decimal digits and not on binary fractions. Floating-point input is
 * first cut to 7 or 15 digits by MakeDecimal, while integers enter exactly through FromInteger.
 * FormatDecimal then reads the specifier and hands the Decimal to the general, fixed or pattern
 * writer, each of which rounds again through Truncate. Non-finite values must be answered before
 * any of this, because they have no digits. The rounding functions at the end work on doubles
 * directly and round halves to even, unlike the text path.
 */
#include "core/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/Log.h"

namespace NumberFormat {
namespace {

// A decimal number: value = 0 when digits is empty, otherwise d0.d1d2... * 10^exponent.
struct Decimal {
    bool negative = false;
    // Significant and FromInteger leave no trailing zeros and a non-zero first digit: 1500 is "15"
    // with exponent 3. The writers put the dropped zeros back from the exponent.
    std::string digits;
    int exponent = 0;

    bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Keeps `keep` significant digits, rounding a half away from zero. `roundUp` says whether the
// dropped part is at least a half; by default it is read from the first dropped digit.
void Truncate(Decimal& d, int keep, std::optional<bool> roundUp = std::nullopt) {
    // Nothing to drop, so the digits stay as they are and are not padded up to `keep`.
    if (d.IsZero() || keep >= static_cast<int>(d.digits.size())) return;
    // A negative `keep` means the value is below a tenth of the last kept place, so it can't reach
    // a half.
    const bool up = roundUp ? *roundUp : (keep >= 0 && d.digits[keep] >= '5');
    if (keep <= 0) {
        // Everything is dropped: the result is zero or one unit of the place above the first digit.
        if (keep == 0 && up) {
            // For example 0.005 at two decimals has digits "5", exponent -3 and keep 0; it becomes
            // "1" with exponent -2, which is 0.01.
            d.digits = "1";
            d.exponent += 1;
        } else {
            d.digits.clear();
            d.exponent = 0;
        }
        return;
    }
    if (static_cast<std::size_t>(keep) < d.digits.size()) d.digits.resize(keep);
    if (up) {
        // Carries through trailing nines. "199" kept to 2 digits becomes "20", stripped below to
        // "2" with the exponent unchanged.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            // All kept digits were nines, so the number gains a place: 0.96 kept to 1 digit goes
            // from "9" to "0", "10" and then "1", and the exponent rises from -1 to 0.
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            d.exponent += 1;
        } else {
            ++d.digits[i];
        }
    }
    StripTrailingZeros(d);
    if (d.digits.empty()) d.exponent = 0;
}

// The exact decimal expansion of |value| split into digits and exponent, from printf's %e with
// the given number of digits after the point (glibc prints exact expansions).
Decimal Expand(double value, int fractionDigits) {
    // The 16 spare characters hold the leading digit, the point, the exponent part and the
    // terminating null.
    std::string buf(static_cast<std::size_t>(fractionDigits) + 16, '\0');
    int n = std::snprintf(buf.data(), buf.size(), "%.*e", fractionDigits, std::fabs(value));
    buf.resize(static_cast<std::size_t>(std::max(n, 0)));
    Decimal d;
    d.negative = std::signbit(value);
    auto e = buf.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (buf[i] != '.') d.digits.push_back(buf[i]);
    // from_chars accepts a minus sign but no plus, so a plus is skipped.
    std::from_chars(buf.data() + e + (buf[e + 1] == '+' ? 2 : 1), buf.data() + buf.size(), d.exponent);
    return d;
}

// |value| rounded to `precision` significant digits, a half away from zero, trailing zeros removed.
Decimal Significant(double value, int precision) {
    if (value == 0) return Decimal{};
    // Digits requested beyond the precision, so that the first dropped digit can nearly always be
    // trusted without the long expansion.
    constexpr int kGuard = 24;
    Decimal d = Expand(value, precision + kGuard - 1);
    std::optional<bool> up;
    if (d.digits[precision] == '5' &&
        d.digits.find_first_not_of('0', static_cast<std::size_t>(precision) + 1) == std::string::npos) {
        // Looks like a tie, but the guard digits may themselves have been rounded: look at the
        // whole expansion (a double has at most 767 significant digits).
        Decimal exact = Expand(value, 780);
        // In the exact expansion a '4' here shows that a run of nines was rounded up into the
        // apparent tie, and the value must go down. A true tie such as 1234567.5f at 7 digits
        // still has its '5' and gives 1234568.
        up = exact.digits[precision] >= '5';
    }
    Truncate(d, precision, up);
    return d;
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // Taken before the zeros are stripped, since it depends on the full digit count.
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    StripTrailingZeros(d);
    return d;
}

// The number of decimal digits the runtime keeps for a value of this kind before any formatting.
enum class Kind { Float, Double, Integer };

// This first rounding shows in later ones: 2.675 is stored slightly below that value, but 15
// digits make it exactly "2675", so F2 gives 2.68 and not 2.67.
Decimal MakeDecimal(double value, Kind kind) {
    Decimal d = Significant(value, kind == Kind::Float ? 7 : 15);
    // Significant returns a plain Decimal for zero, without the sign of -0.0.
    d.negative = std::signbit(value);
    return d;
}

std::string Exponent(int exponent, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return std::string(exponent < 0 ? "E-" : "E+") + digits;
}

std::string WriteGeneral(Decimal d, int precision) {
    // Must come before the choice of notation, as a carry can raise the exponent: 99.6 at 2 digits
    // becomes "1" with exponent 2, which no longer fits and is written 1E+02.
    Truncate(d, precision);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const int len = static_cast<int>(d.digits.size());
    // Plain notation covers exponents from -4 to precision - 1: 0.0001 is written out, 0.00001
    // becomes 1E-05.
    if (d.exponent > -5 && d.exponent < precision) {
        if (d.exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += d.digits;
        } else if (len <= d.exponent + 1) {
            // A whole number: "15" with exponent 3 gets two zeros back and reads 1500.
            out += d.digits;
            out.append(static_cast<std::size_t>(d.exponent + 1 - len), '0');
        } else {
            out += d.digits.substr(0, d.exponent + 1);
            out += '.';
            out += d.digits.substr(d.exponent + 1);
        }
        return out;
    }
    out += d.digits[0];
    if (len > 1) out += '.' + d.digits.substr(1);
    return out + Exponent(d.exponent, 2);
}

// Integer and fraction digits of d rounded to `decimals` places.
struct Fixed {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

Fixed MakeFixed(Decimal d, int decimals) {
    // The digits before the point plus the wanted decimals. For values below 0.1 the count can be
    // zero or negative, which Truncate handles.
    Truncate(d, d.exponent + 1 + decimals);
    Fixed f;
    // Tested after rounding, so -0.001 at two decimals gives 0.00 without a sign.
    f.negative = d.negative && !d.IsZero();
    const int len = static_cast<int>(d.digits.size());
    if (d.IsZero() || d.exponent < 0) {
        f.integer = "0";
    } else {
        for (int i = 0; i <= d.exponent; ++i) f.integer += i < len ? d.digits[i] : '0';
    }
    for (int place = 1; place <= decimals; ++place) {
        // Negative for the zeros between the point and the first digit: 0.05 has exponent -2, so
        // place 1 gives index -1 and a '0', place 2 gives index 0 and the '5'.
        int index = d.exponent + place;
        f.fraction += (!d.IsZero() && index >= 0 && index < len) ? d.digits[index] : '0';
    }
    return f;
}

std::string Group(const std::string& integer) {
    std::string out;
    const std::size_t n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Counts the digits still to come, so groups line up from the right: 1234567 gets commas
        // before indices 1 and 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string WriteFixed(const Decimal& d, int decimals, bool grouped) {
    Fixed f = MakeFixed(d, decimals);
    std::string out = f.negative ? "-" : "";
    out += grouped ? Group(f.integer) : f.integer;
    if (decimals > 0) out += '.' + f.fraction;
    return out;
}

// A custom pattern such as "0.0" or "#,##0.##".
struct Pattern {
    std::string prefix, suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// Splits the text at its first and last digit place; what lies outside is literal. Returns false
// when there is no digit place, or when a second point or a foreign character stands between them.
bool ParsePattern(std::string_view text, Pattern& p) {
    auto first = text.find_first_of("0#");
    if (first == std::string_view::npos) return false;
    auto last = text.find_last_of("0#");
    p.prefix = std::string(text.substr(0, first));
    p.suffix = std::string(text.substr(last + 1));
    bool afterPoint = false;
    for (std::size_t i = first; i <= last; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (afterPoint) return false;
            afterPoint = true;
        } else if (c == ',') {
            if (!afterPoint) p.grouped = true;
        } else if (c == '0') {
            if (afterPoint) {
                // A '0' makes the '#' places before it required as well: ".#0" keeps two decimals.
                p.minDecimals = ++p.maxDecimals;
            } else {
                ++p.minInteger;
            }
        } else if (c == '#') {
            if (afterPoint) ++p.maxDecimals;
        } else {
            return false;
        }
    }
    // A point after the last digit place, as in "0.", has no decimals to introduce and is not
    // printed.
    if (p.suffix.find('.') == 0) p.suffix.erase(0, 1);
    p.percent = (p.prefix + p.suffix).find('%') != std::string::npos;
    return true;
}

std::string WritePattern(Decimal d, const Pattern& p) {
    // Moves the point in place of a multiplication, so no binary error enters. The '%' itself is
    // printed as part of the prefix or suffix.
    if (p.percent && !d.IsZero()) d.exponent += 2;
    Fixed f = MakeFixed(d, p.maxDecimals);
    // A lone zero is dropped and comes back only through minInteger: 0.5 is ".5" under "#.#" but
    // "0.5" under "0.0".
    std::string integer = f.integer == "0" ? "" : f.integer;
    if (static_cast<int>(integer.size()) < p.minInteger)
        integer.insert(0, p.minInteger - integer.size(), '0');
    std::string fraction = f.fraction;
    while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();
    bool zero = integer.find_first_not_of('0') == std::string::npos &&
                fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (f.negative && !zero) ? "-" : "";
    out += p.prefix;
    // Grouping follows the padding, so the added zeros are grouped too: 5 under "0,000" gives
    // 0,005.
    out += p.grouped ? Group(integer) : integer;
    if (!fraction.empty()) out += '.' + fraction;
    return out + p.suffix;
}

struct Spec {
    char letter = 'G';
    // Negative means that no precision was given, which differs from an explicit 0 for F, N and P.
    int precision = -1;
    bool standard = true;
};

// Accepts a letter with an optional number up to 99. Null tells FormatDecimal to try the text as a
// custom pattern.
std::optional<Spec> ParseStandard(std::string_view s) {
    Spec spec;
    if (s.empty()) return spec;
    if (!std::isalpha(static_cast<unsigned char>(s[0]))) return std::nullopt;
    if (s.size() > 1) {
        int precision = 0;
        auto res = std::from_chars(s.data() + 1, s.data() + s.size(), precision);
        if (res.ec != std::errc() || res.ptr != s.data() + s.size() || precision > 99) return std::nullopt;
        spec.precision = precision;
    }
    spec.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return spec;
}

std::string Fallback(std::string_view specifier, const Decimal& d, Kind kind) {
    engine::Log::Warning("Format specifier \"" + std::string(specifier) +
                         "\" does not apply; general format used");
    // For an integer, exponent + 1 is its digit count, so no digit is lost and exponent notation
    // is not used.
    int precision = kind == Kind::Float ? 7 : kind == Kind::Double ? 15 : std::max(1, d.exponent + 1);
    return WriteGeneral(d, precision);
}

std::string FormatDecimal(const Decimal& d, std::string_view specifier, Kind kind) {
    auto spec = ParseStandard(specifier);
    if (!spec) {
        Pattern p;
        if (ParsePattern(specifier, p)) return WritePattern(d, p);
        return Fallback(specifier, d, kind);
    }
    const int precision = spec->precision;
    switch (spec->letter) {
        case 'D': {
            if (kind != Kind::Integer) return Fallback(specifier, d, kind);
            // Rounds nothing for an integer, but restores its stripped trailing zeros.
            Fixed f = MakeFixed(d, 0);
            std::string digits = f.integer;
            // The sign does not count toward the width: -42 with D4 gives -0042.
            if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
            return (f.negative ? "-" : "") + digits;
        }
        case 'F':
            return WriteFixed(d, precision < 0 ? 2 : precision, false);
        case 'N':
            return WriteFixed(d, precision < 0 ? 2 : precision, true);
        case 'P': {
            Decimal scaled = d;
            if (!scaled.IsZero()) scaled.exponent += 2;
            return WriteFixed(scaled, precision < 0 ? 2 : precision, false) + " %";
        }
        case 'G': {
            // G0 takes the default for its kind, like a G without a number.
            int digits = precision > 0          ? precision
                         : kind == Kind::Float  ? 7
                         : kind == Kind::Double ? 15
                                                : std::max<int>(1, d.exponent + 1);
            return WriteGeneral(d, digits);
        }
        default:
            return Fallback(specifier, d, kind);
    }
}

// Called ahead of MakeDecimal because printf writes these values without the 'e' that Expand
// searches for.
std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

template <class Int>
Int RoundToIntegral(double value) {
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    double r = RoundHalfEven(value);
    if (r <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    // The 64-bit maximum becomes 2^63 as a double, one above the limit, so >= is needed to keep
    // that value from the cast.
    if (r >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

}  // namespace

std::string General(double value, int precision) {
    if (auto text = NonFinite(value)) return *text;
    precision = std::max(precision, 1);
    // The value holds at most 15 digits by now, so a higher precision adds none and only delays
    // exponent notation.
    return WriteGeneral(MakeDecimal(value, Kind::Double), precision);
}

std::string ToString(double value) {
    return General(value, 15);
}

std::string ToString(float value) {
    if (auto text = NonFinite(value)) return *text;
    return WriteGeneral(MakeDecimal(value, Kind::Float), 7);
}

std::string ToString(std::int64_t value) {
    return std::to_string(value);
}
std::string ToString(std::uint64_t value) {
    return std::to_string(value);
}

std::string Format(double value, std::string_view specifier) {
    if (auto text = NonFinite(value)) return *text;
    return FormatDecimal(MakeDecimal(value, Kind::Double), specifier, Kind::Double);
}

std::string Format(float value, std::string_view specifier) {
    if (auto text = NonFinite(value)) return *text;
    return FormatDecimal(MakeDecimal(value, Kind::Float), specifier, Kind::Float);
}

std::string Format(std::int64_t value, std::string_view specifier) {
    // Negating as unsigned gives the smallest int64 its magnitude of 2^63, where signed negation
    // would overflow.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatDecimal(FromInteger(magnitude, value < 0), specifier, Kind::Integer);
}

std::string Format(std::uint64_t value, std::string_view specifier) {
    return FormatDecimal(FromInteger(value, false), specifier, Kind::Integer);
}

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless someone changed it.
    return std::nearbyint(value);
}

double RoundHalfEven(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    if (!std::isfinite(value)) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // From 2^52 upwards a double has no fractional part left to round. An overflowing product also
    // returns the input unchanged.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    // With two decimals, 0.125 scales to 12.5, rounds to the even 12 and gives 0.12.
    return std::nearbyint(scaled) / scale;
}

int RoundToInt(double value) {
    return RoundToIntegral<int>(value);
}
std::int64_t RoundToLong(double value) {
    return RoundToIntegral<std::int64_t>(value);
}

}  // namespace NumberFormat
