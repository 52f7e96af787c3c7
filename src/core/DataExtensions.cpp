#include "core/DataExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <string>

#include "core/SLog.h"

namespace Quobbly::Utils {
namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

}  // namespace

std::int32_t DataExtensions::ToInt(std::string_view text) {
    if (text.empty()) return 0;
    std::string_view number = Trim(text);
    const bool plus = !number.empty() && number.front() == '+';
    if (plus) number.remove_prefix(1);
    std::int32_t value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    const bool signAgain = !number.empty() && (number.front() == '+' || (plus && number.front() == '-'));
    if (number.empty() || signAgain || res.ec == std::errc::invalid_argument ||
        res.ptr != number.data() + number.size()) {
        SLog::Data::Error("Input string was not in a correct format: \"" + std::string(text) + "\"");
        return 0;
    }
    if (res.ec == std::errc::result_out_of_range) {
        SLog::Data::Error("Value was either too large or too small for an Int32: \"" + std::string(text) +
                          "\"");
        return 0;
    }
    return value;
}

bool DataExtensions::ToBool(std::string_view text) {
    if (text.empty()) return false;
    if (text == "1") return true;
    if (text == "0") return false;
    std::string_view word = Trim(text);
    if (EqualsIgnoreCase(word, "true")) return true;
    if (EqualsIgnoreCase(word, "false")) return false;
    SLog::Data::Error("String was not recognized as a valid Boolean: \"" + std::string(text) + "\"");
    return false;
}

bool DataExtensions::IsAlphaNumeric(std::string_view text) {
    if (text.empty()) return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) return false;
        c = u_tolower(c);
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace Quobbly::Utils
