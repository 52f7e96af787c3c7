/*
 * Runs small text and collection helpers over tables of inputs and expected results. The number
 * and truth-value parsers are checked for their log output too, since a failed parse shows only as
 * a default value plus one logged error.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/AssetUtils.h"
#include "core/CollectionUtil.h"
#include "core/DataExtensions.h"
#include "engine/Log.h"

using Quobbly::Utils::DataExtensions;

namespace {

TEST(DataExtensions_ToInt, DecimalIntegersAndFailures) {
    // Empty text counts as absent and gives 0 silently, while a lone blank is an error. Blanks
    // around a number are accepted, but the whole text must be a number that fits 32 bits:
    // 2147483648 is one too many.
    const struct {
        const char* text;
        int value;
        bool error;
    } cases[] = {
        {"", 0, false},
        {"42", 42, false},
        {"-17", -17, false},
        {"+5", 5, false},
        {"  12 ", 12, false},
        {"2147483647", 2147483647, false},
        {"-2147483648", -2147483647 - 1, false},
        {"2147483648", 0, true},
        {"12abc", 0, true},
        {"abc", 0, true},
        {"1.5", 0, true},
        {"+-3", 0, true},
        {" ", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each row, so the count covers this call alone.
        engine::LogCapture log;
        EXPECT_EQ(DataExtensions::ToInt(c.text), c.value);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1u : 0u);
    }
}

TEST(DataExtensions_ToBool, NumbersAndWords) {
    // Only 0, 1 and the two words in any letter case are understood; 2 is an error, not true.
    const struct {
        const char* text;
        bool value;
        bool error;
    } cases[] = {
        {"", false, false},    {"1", true, false},        {"0", false, false},  {"true", true, false},
        {"TRUE", true, false}, {" False ", false, false}, {"yes", false, true}, {"2", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        EXPECT_EQ(DataExtensions::ToBool(c.text), c.value);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1u : 0u);
    }
}

TEST(DataExtensions_IsAlphaNumeric, LowerCasedLatinAndDigits) {
    EXPECT_TRUE(DataExtensions::IsAlphaNumeric("Abc123"));
    EXPECT_FALSE(DataExtensions::IsAlphaNumeric(""));
    EXPECT_FALSE(DataExtensions::IsAlphaNumeric("a b"));
    EXPECT_FALSE(DataExtensions::IsAlphaNumeric("é"));
}

TEST(CollectionUtil_GetOrDefault, AbsentKeyGivesDefaultAndAddsNothing) {
    std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(CollectionUtil::GetOrDefault(names, 1, "none"), "one");
    EXPECT_EQ(CollectionUtil::GetOrDefault(names, 2, "none"), "none");
    // The lookup must not insert the missing key, as operator[] would.
    EXPECT_EQ(names.size(), 1u);
    std::unordered_map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(CollectionUtil::GetOrDefault(counts, std::string("b"), 0), 0);
    EXPECT_EQ(counts.size(), 1u);
}

TEST(AssetUtils, TitleCaseAndEmptyLists) {
    // A hyphen starts a new word but an apostrophe does not, the other letters are lowered, and
    // runs of blanks are kept. Letters outside ASCII change case as well.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"hello WORLD", "Hello World"},
        {"éLAN vital", "Élan Vital"},
        {"ИВАН петров", "Иван Петров"},
        {"o'neil-smith", "O'neil-Smith"},
        {"", ""},
        {"  two  spaces", "  Two  Spaces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AssetUtils::ToTitleCase(c.text), c.expected);
    }
    // A list may be given by pointer or as an object; only the pointer form can be null.
    const std::vector<int>* none = nullptr;
    std::vector<int> empty, one{1};
    EXPECT_TRUE(AssetUtils::IsNullOrEmpty(none));
    EXPECT_TRUE(AssetUtils::IsNullOrEmpty(empty));
    EXPECT_FALSE(AssetUtils::IsNullOrEmpty(one));
}

}  // namespace
