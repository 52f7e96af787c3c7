/*
 * Pins down the text that StringFormat builds from composite items such as {0,6:F1}, what it does
 * with items it cannot read, and its in-place replacement. The tests run tables of cases with
 * input and expected text side by side.
 */
#include <gtest/gtest.h>

#include "core/StringFormat.h"
#include "engine/Log.h"

namespace {

// The values skip 2, so getting "3" for Epic shows that its number is used and not its position.
enum class Rarity { Common = 1, Epic = 3 };

TEST(StringFormat_Format, CompositeItems) {
    // The texts are built while the table is filled, before the loop runs. An item reads as index,
    // width, specifier: {0,6:F1} turns 2.25 into "2.3", a half rounded away from zero, then pads
    // it on the left to six characters. A negative width pads on the right.
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"two arguments", StringFormat::Format("{0} of {1}", 3, 10), "3 of 10"},
        {"reused and reordered", StringFormat::Format("{1}{0}{1}", "a", "b"), "bab"},
        {"D2 countdown", StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", 1, 5, 42), "01:05:42"},
        {"N0", StringFormat::Format("{0:N0} gold", 1234567L), "1,234,567 gold"},
        {"float argument", StringFormat::Format("x{0}", 0.1f), "x0.1"},
        {"double argument", StringFormat::Format("{0}", 1e21), "1E+21"},
        {"bool", StringFormat::Format("{0}/{1}", true, false), "True/False"},
        {"char and unsigned", StringFormat::Format("{0}{1}", 'x', 7u), "x7"},
        {"enum as its number", StringFormat::Format("{0}", Rarity::Epic), "3"},
        {"std::string", StringFormat::Format("[{0}]", std::string("ok")), "[ok]"},
        {"escaped braces", StringFormat::Format("SpriteData {{ Name = {0}, BundleId = {1} }}", "hero", 5),
         "SpriteData { Name = hero, BundleId = 5 }"},
        {"braces around item", StringFormat::Format("{{{0}}}", "x"), "{x}"},
        {"width right", StringFormat::Format("[{0,4}]", 7), "[   7]"},
        {"width left", StringFormat::Format("[{0,-4}]", "ab"), "[ab  ]"},
        {"width and specifier", StringFormat::Format("[{0,6:F1}]", 2.25), "[   2.3]"},
        {"specifier on text ignored", StringFormat::Format("{0:D2}", "ab"), "ab"},
        {"no arguments", StringFormat::Format("plain {{text}}"), "plain {text}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

// With the single argument 5, {1} points past the end and is kept as written, like the items that
// cannot be parsed.
TEST(StringFormat_Format, MalformedItemsAreKeptAndLogged) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{1} left", "{1} left"},           {"{x}", "{x}"},     {"{-1}", "{-1}"}, {"open {0", "open {0"},
        {"stray } brace", "stray } brace"}, {"{0,x}", "{0,x}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // A new capture per case starts the warning count at zero.
        engine::LogCapture log;
        EXPECT_EQ(StringFormat::Format(c.format, 5), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    }
}

TEST(StringFormat_ReplaceAll, ReplacesEachOccurrenceOnce) {
    // The search goes on behind the text just put in: in "a   b" the first two spaces become one,
    // the third has no partner left, and two spaces remain.
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"{x} of {x}", "{x}", "3", "3 of 3"},
        {"Day {d}", "{d}", "", "Day "},
        {"no marks", "{x}", "1", "no marks"},
        // A replacement that holds the searched text is not searched again.
        {"{x}", "{x}", "{x}{x}", "{x}{x}"},
        {"a   b", "  ", " ", "a  b"},
        // Nothing to search for: the text stays as it is.
        {"text", "", "y", "text"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.from);
        std::string text = c.text;
        // The returned reference is the argument itself, not a copy.
        EXPECT_EQ(&StringFormat::ReplaceAll(text, c.from, c.to), &text);
        EXPECT_EQ(text, c.expected);
    }
}

}  // namespace
