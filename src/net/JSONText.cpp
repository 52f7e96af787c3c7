#include "net/JSONText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jsontext {

namespace {

// A fixed set, so the answer does not depend on the locale and negative char values are harmless.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns a view into the same characters; text of nothing but white space becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs four hex digits from `at` on. On a bad digit `value` is left partly filled, so callers
// must use it only after true.
bool ReadHex4(std::string_view text, std::size_t at, unsigned& value) {
    if (at + 4 > text.size()) return false;
    value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        int h = HexValue(text[at + k]);
        if (h < 0) return false;
        value = value * 16 + static_cast<unsigned>(h);
    }
    return true;
}

// Writes one to four bytes by the size of cp: 0x20AC takes the three-byte branch and becomes E2 82
// AC. Surrogates are not checked here, so the caller has to replace them first.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

namespace {

// A plain integer of at most 15 digits, exact in a double: the usual number of a reply. Negative
// zero is left to the full syntax, which keeps its sign.
bool ParsePlainInteger(std::string_view text, double& value) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t digits = text.size() - first;
    // 15 digits stay below 2^53, so neither the accumulation nor the conversion to double can lose
    // anything. An empty text or a lone minus sign ends here too.
    if (digits == 0 || digits > 15) return false;
    std::int64_t acc = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (!IsDigit(c)) return false;
        acc = acc * 10 + (c - '0');
    }
    if (negative && acc == 0) return false;
    value = static_cast<double>(negative ? -acc : acc);
    return true;
}

}  // namespace

bool ParseNumber(std::string_view text, double& value) {
    if (ParsePlainInteger(text, value)) return true;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Validate, and drop the group separators.
    std::string plain;
    bool hasComma = false;
    std::size_t i = 0;
    std::size_t digits = 0;
    // A comma needs a digit somewhere before it, but group sizes are not checked: 1,23 reads as
    // 123.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0))) {
        if (text[i] == ',')
            hasComma = true;
        else
            ++digits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    // Digits on either side of the point are enough, so .5 and 5. pass while a lone point fails.
    // This also keeps out words such as inf and nan, which from_chars would accept.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != text.size()) return false;
    std::string_view body = text;
    // The copy lives in `plain`, declared outside this block because `body` keeps pointing into it
    // until the conversion is done.
    if (hasComma) {
        plain.reserve(text.size());
        for (char c : text) {
            if (c != ',') plain += c;
        }
        body = plain;
    }
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    double parsed = 0;
    auto res = std::from_chars(body.data(), body.data() + body.size(), parsed);
    // from_chars leaves `parsed` untouched when out of range, so strtod supplies the limit value:
    // 1e400 becomes infinity and still counts as read. strtod needs a terminated string, hence the
    // copy.
    if (res.ec == std::errc::result_out_of_range) {
        std::string copy(body);
        parsed = std::strtod(copy.c_str(), nullptr);
    } else if (res.ec != std::errc() || res.ptr != body.data() + body.size()) {
        return false;
    }
    // Applying the sign last gives -0.0 for the text -0, which the plain integer path turned down.
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseInteger(std::string_view text, std::int64_t& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Without this a lone sign would pass the loop and read as 0.
    if (text.empty()) return false;
    // Accumulate as a negative number so that the minimum value fits.
    std::int64_t acc = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        int d = c - '0';
        // Tests before multiplying that acc * 10 - d stays in range. With acc at
        // -922337203685477580, a next digit of 8 gives exactly INT64_MIN, while 9 is refused.
        if (acc < (INT64_MIN + d) / 10) return false;
        acc = acc * 10 - d;
    }
    if (!negative) {
        // The minimum has no positive counterpart, so 9223372036854775808 is valid only with a
        // minus sign.
        if (acc == INT64_MIN) return false;
        acc = -acc;
    }
    value = acc;
    return true;
}

std::string FormatGeneral(double value, int digits) {
    // Handled before printf, whose %G would spell these values NAN and INF.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    return buf;
}

// Output of one escape is never read again: two backslashes followed by n give a backslash and the
// letter n, not a line feed. No escape grows when decoded, so the reserved size suffices.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain runs are copied whole.
        const std::size_t slash = text.find('\\', i);
        // A backslash in last place has no letter after it and is copied with the rest. Past this
        // check text[i + 1] is valid.
        if (slash == std::string_view::npos || slash + 1 >= text.size()) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, slash - i));
        i = slash;
        char c = text[i];
        char e = text[i + 1];
        switch (e) {
            case '"':
                out += '"';
                i += 2;
                continue;
            case '\\':
                out += '\\';
                i += 2;
                continue;
            case '/':
                out += '/';
                i += 2;
                continue;
            case 'b':
                out += '\b';
                i += 2;
                continue;
            case 'f':
                out += '\f';
                i += 2;
                continue;
            case 'n':
                out += '\n';
                i += 2;
                continue;
            case 'r':
                out += '\r';
                i += 2;
                continue;
            case 't':
                out += '\t';
                i += 2;
                continue;
            case 'u':
                break;
            default:
                // Only the backslash is copied; the character after it joins the next plain run.
                out += c;
                ++i;
                continue;
        }
        unsigned unit = 0;
        if (!ReadHex4(text, i + 2, unit)) {
            out += c;
            ++i;
            continue;
        }
        std::size_t used = 6;
        unsigned cp = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            // The bounds test covers the second backslash and u, and ReadHex4 checks its own
            // digits. For D83D followed by DE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            if (i + 7 < text.size() && text[i + 6] == '\\' && text[i + 7] == 'u' &&
                ReadHex4(text, i + 8, low) && low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                used = 12;
            } else {
                // `used` stays 6, so whatever follows the lone surrogate is decoded on its own.
                cp = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
        i += used;
    }
    return out;
}

}  // namespace jsontext
