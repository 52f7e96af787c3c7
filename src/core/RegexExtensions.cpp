/*
 * Decodes the text one code point at a time and stops at the first that is malformed or not
 * allowed.
 */
#include "core/RegexExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace {

bool IsAllowed(UChar32 c) {
    // Digits are compared by value because the category test below covers letters and separators
    // but no digits; the digits of other scripts are therefore refused.
    if (c >= '0' && c <= '9') return true;
    switch (c) {
        case '!':
        case '@':
        case '#':
        case '.':
        case ',':
        case '_':
        case '-':
        // White space as the pattern's \s has it: the separators plus these controls.
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
        case 0x85:
            return true;
        default:
            break;
    }
    const auto category = U_MASK(u_charType(c));
    return (category & (U_GC_L_MASK | U_GC_Z_MASK)) != 0;
}

}  // namespace

bool RegexExtensions::ContainsInvalidCharacters(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        // U8_NEXT advances i and sets c negative for malformed UTF-8.
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !IsAllowed(c)) return true;
    }
    return false;
}
