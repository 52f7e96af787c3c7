// The name entry's checks: trimming, the length in UTF-16 code units and the allowed characters,
// the characters' refusal winning over the length's.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/LocalizationUtil.h"
#include "tutorial/NameInputView.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

TEST(NameInputView, Refusal_TableOfNames) {
    const std::string tooShort = LocalizationUtil::LocalizeMessage(NameInputView::kTooShort);
    const std::string invalid = LocalizationUtil::LocalizeMessage(NameInputView::kInvalid);
    struct Case {
        const char* typed;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {"  abcde  ", tooShort},
        {"abcdef", std::nullopt},
        {"ab$", invalid},
        {"abcdef$", invalid},
        {"abc de f", std::nullopt},
        // Six Cyrillic letters: twelve bytes, six code units.
        {"\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0\xD0\xB1\xD0\xB2", std::nullopt},
        // An emoji is neither a letter nor allowed punctuation, even in a long enough name.
        {"abcdef\xF0\x9F\x98\x80", invalid},
        {"\xF0\x9F\x98\x80", invalid},
        {"a!@#.,_-", std::nullopt},
        {"", tooShort},
        {"      ", tooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NameInputView::Refusal(NameInputView::Trimmed(c.typed)), c.refusal);
    }
}

TEST(NameInputView, Trimmed_AndUtf16Length) {
    struct Case {
        const char* text;
        const char* trimmed;
        std::size_t units;
    };
    const Case cases[] = {
        {"  abcde  ", "abcde", 5},
        {"\tab c\n", "ab c", 4},
        // A no-break space at both ends goes too.
        {"\xC2\xA0name\xC2\xA0", "name", 4},
        // Outside the basic plane a character counts two code units.
        {"ab\xF0\x9F\x98\x80", "ab\xF0\x9F\x98\x80", 4},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string trimmed = NameInputView::Trimmed(c.text);
        EXPECT_EQ(trimmed, c.trimmed);
        EXPECT_EQ(NameInputView::Utf16Length(trimmed), c.units);
    }
}

}  // namespace
