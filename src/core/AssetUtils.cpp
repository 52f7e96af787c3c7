#include "core/AssetUtils.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

std::string AssetUtils::ToTitleCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = static_cast<int32_t>(text.size());
    bool inWord = false;
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            // Bytes that are not UTF-8 pass through untouched.
            out.append(text.substr(start, i - start));
            inWord = false;
            continue;
        }
        const auto category = U_MASK(u_charType(c));
        const bool letter = (category & U_GC_L_MASK) != 0;
        const bool wordPart =
            letter || (category & (U_GC_N_MASK | U_GC_M_MASK)) != 0 || c == '\'' || c == 0x2019;
        UChar32 mapped = c;
        if (letter) mapped = inWord ? u_tolower(c) : u_totitle(c);
        inWord = wordPart;
        char buf[U8_MAX_LENGTH];
        int32_t n = 0;
        U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(buf), n, mapped);
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}
