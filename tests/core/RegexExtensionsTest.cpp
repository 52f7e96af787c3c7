/*
 * Runs texts from many scripts through the check for invalid characters, where true means that at
 * least one character is not allowed.
 */
#include <gtest/gtest.h>

#include "core/RegexExtensions.h"

namespace {

TEST(RegexExtensions_ContainsInvalidCharacters, LettersOfEveryScriptDigitsAndAllowedMarks) {
    // Letters of any listed script pass, but digits only from ASCII: U+0663 and U+FF11 are refused
    // although they are digits. Accented letters pass as single code points, while an e followed
    // by the combining U+0301 does not. The byte 0xC3 opens a two-byte sequence that is cut off,
    // and such broken text counts as invalid.
    const struct {
        const char* name;
        const char* text;
        bool invalid;
    } cases[] = {
        {"empty", "", false},
        {"latin", "Player One", false},
        {"latin accents", "Zoë Åsa Ñúñez", false},
        {"cyrillic", "Иван Петров", false},
        {"greek", "Αλέξανδρος", false},
        {"cjk", "龍の騎士", false},
        {"hangul", "용사", false},
        {"arabic", "محمد", false},
        {"hebrew", "דוד", false},
        {"digits", "Knight 2000", false},
        {"allowed marks", "a!b@c#d.e,f_g-h", false},
        {"white space", "tab\tand\nnew line", false},
        {"no-break space", "a\u00a0b", false},
        {"only marks", "!!!", false},
        {"less-than", "<b>bold</b>", true},
        {"ampersand", "Tom & Jerry", true},
        {"quotation mark", "say \"hi\"", true},
        {"apostrophe", "O'Brien", true},
        {"emoji", "cool \U0001F600", true},
        {"heart symbol", "love \u2665", true},
        {"plus", "a+b", true},
        {"slash", "a/b", true},
        {"arabic-indic digit", "\u0663", true},
        {"full-width digit", "\uff11", true},
        {"combining accent", "e\u0301", true},
        {"control", "a\x01", true},
        {"broken utf-8", "a\xc3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegexExtensions::ContainsInvalidCharacters(c.text), c.invalid);
    }
}

}  // namespace
