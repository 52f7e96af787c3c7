/*
 * Checks the command-line parser, first on a table of short argument lists and then on one long
 * command line whose parsed fields are compared one by one. A result holds either options or an
 * error text, so refused cases look for a fragment of the message.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

TEST(AppOptions_Parse, ReadsEveryOptionAndRefusesBadOnes) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string errorFragment;
    };
    // The refused numbers cover zero, trailing letters, plain text and 99999999999, which is above
    // 2147483647, the top of a 32-bit int.
    const Case cases[] = {
        {{}, true, ""},
        {{"--server", "http://127.0.0.1:9/", "--data-dir", "/tmp/q", "--frames", "3"}, true, ""},
        {{"--help"}, true, ""},
        {{"--bogus"}, false, "unknown option '--bogus'"},
        {{"--server"}, false, "needs a value"},
        {{"--frames", "0"}, false, "positive whole number"},
        {{"--frames", "3x"}, false, "positive whole number"},
        {{"--tap"}, false, "needs a value"},
        {{"--battle"}, false, "needs a value"},
        {{"--battle", "0"}, false, "needs a mission id"},
        {{"--battle", "one"}, false, "needs a mission id"},
        {{"--battle", "99999999999"}, false, "needs a mission id"},
        {{"--screenshots"}, false, "needs a value"},
        {{"--buy", "0"}, false, "needs a store item id"},
        {{"--buy", "box"}, false, "needs a store item id"},
    };
    for (const auto& c : cases) {
        // The empty list has no front element to name the case by.
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.front());
        auto result = ParseAppOptions(c.args);
        EXPECT_EQ(result.options.has_value(), c.ok);
        if (!c.ok) {
            EXPECT_NE(result.error.find(c.errorFragment), std::string::npos) << result.error;
        }
    }
    // The option --tap is given twice to show that its values gather in order instead of the last
    // one winning.
    auto full = ParseAppOptions({"--server", "http://h/", "--data-dir", "/d", "--frames", "7", "--tap",
                                 "/A/B", "--tap", "/C", "--battle", "12", "--screenshots", "/s"});
    // Has to be fatal, since the lines below dereference the optional.
    ASSERT_TRUE(full.options);
    EXPECT_EQ(full.options->server, "http://h/");
    EXPECT_EQ(full.options->dataDir, "/d");
    EXPECT_EQ(full.options->frames, 7);
    EXPECT_EQ(full.options->taps, (std::vector<std::string>{"/A/B", "/C"}));
    EXPECT_EQ(full.options->battleMission, 12);
    // An absent option reads as 0, the very value the table refuses when it is given as an id.
    EXPECT_EQ(ParseAppOptions({}).options->battleMission, 0);
    EXPECT_EQ(full.options->screenshotsDir, "/s");
    EXPECT_TRUE(ParseAppOptions({}).options->screenshotsDir.empty());
    EXPECT_EQ(ParseAppOptions({"--buy", "310"}).options->buyItem, 310);
    EXPECT_EQ(full.options->buyItem, 0);
    EXPECT_TRUE(ParseAppOptions({"--desktop"}).options->desktop);
    EXPECT_FALSE(full.options->desktop);
}
