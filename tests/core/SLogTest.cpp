/*
 * Checks the text and severity that the log categories hand to the engine's log, and the client
 * errors that take another way. A capture collects the lines written during a test, and most tests
 * compare the whole line, tag included. The error queue is not part of the fixture and is emptied
 * before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ErrorReporting.h"
#include "core/SLog.h"
#include "engine/Log.h"

namespace {

using engine::LogLevel;

class SLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // The queue is shared by all tests in the process; an entry left by an earlier one would
        // spoil the count in the error code test.
        VyxCore::ErrorReporting::PopErrors();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Demands exactly one line, so an extra line fails too. The size is asserted first because the
    // lines after it read element 0; on failure only this helper returns, not the calling test.
    void ExpectOnly(LogLevel level, const std::string& text) {
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, level);
        EXPECT_EQ(capture.Lines()[0].text, text);
    }

    engine::LogCapture capture;
};

namespace outer {
// Lies in a namespace to show that the tag of a custom category is the bare type name, "[Custom]".
struct Custom {};
}  // namespace outer

TEST_F(SLogTest, Levels_WriteTagAndMessageAtTheirSeverity) {
    struct Case {
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*write)();
        LogLevel level;
        const char* text;
    };
    // Five levels map to three severities: Exception is written as Error, and Spam as Info with a
    // "#" before the tag. A message without arguments is not formatted, so "{0}" stays as it is.
    const Case cases[] = {
        {[] { SLog::Network::Error("timeout"); }, LogLevel::Error, "[Network] timeout"},
        {[] { SLog::Default::Warn("low {0}"); }, LogLevel::Warning, "[Default] low {0}"},
        {[] { SLog::Data::Info("read"); }, LogLevel::Info, "[Data] read"},
        {[] { SLog::Manager::Spam("tick"); }, LogLevel::Info, "#[Manager] tick"},
        {[] { SLog::Sprite::Log(LogHelper::LogLevel::Exception, "x"); }, LogLevel::Error, "[Sprite] x"},
        {[] { SLog::VyxInternal::Info("i"); }, LogLevel::Info, "[VyxInternal] i"},
        {[] { _Log<outer::Custom>::Info("c"); }, LogLevel::Info, "[Custom] c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Needed because ExpectOnly counts every line since the last clear.
        capture.Clear();
        c.write();
        ExpectOnly(c.level, c.text);
    }
}

TEST_F(SLogTest, Off_WritesNothing) {
    SLog::Combat::Log(LogHelper::LogLevel::Off, "x");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SLogTest, Categories_AreTheSixteenInDeclarationOrder) {
    const std::vector<std::string_view> expected = {
        "IAP",    "Assets", "Build",       "Default", "Manager", "Network",    "Performance", "VyxInternal",
        "Engine", "Steam",  "Achievement", "Unknown", "Combat",  "Purchasing", "Sprite",      "Data"};
    // Compares length and order too, so adding, removing or moving a category needs the same
    // change here.
    EXPECT_EQ(LogHelper::SLogTypes(), expected);
}

TEST_F(SLogTest, GetSLogType_FindsACategoryByItsNameAndFailsForOthers) {
    const auto network = LogHelper::GetSLogType("Network");
    ASSERT_TRUE(network.has_value());
    EXPECT_EQ(network->Name, "Network");
    network->Log(LogHelper::LogLevel::Warn, "slow");
    ExpectOnly(LogLevel::Warning, "[Network] slow");
    capture.Clear();

    // The lookup is case-sensitive, and neither the enclosing name nor an empty one counts as a
    // category. Each miss also writes an error, which makes the three counted below.
    for (const char* name : {"network", "SLog", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LogHelper::GetSLogType(name).has_value());
    }
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains("Sequence contains no matching element"));
}

TEST_F(SLogTest, FormatForms_SubstituteArgumentsInOrder) {
    // The number in braces picks the argument, whatever its place in the text: {1} is "two" and
    // {0} is 3. Doubled braces come out as single ones.
    SLog::Default::Warn("{1} of {0} left, {{literal}}", 3, std::string("two"));
    ExpectOnly(LogLevel::Warning, "[Default] two of 3 left, {literal}");
    capture.Clear();
    // There are three arguments, numbered 0 to 2, so {3} has none and stays in the text. A bool is
    // written with a capital letter.
    SLog::Assets::Error("bundle {0} at {1} ok={2} missing={3}", 57, 1.5, true);
    ExpectOnly(LogLevel::Error, "[Assets] bundle 57 at 1.5 ok=True missing={3}");
    capture.Clear();
    const char* none = nullptr;
    SLog::Data::Info("");  // an empty message still writes its tag
    // A null string becomes empty text, and the level is written as its number, not its name.
    SLog::Data::Warn("[{0}] level {1} {2}", none, LogHelper::LogLevel::Spam, 'x');
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "[Data] ");
    EXPECT_EQ(capture.Lines()[1].text, "[Data] [] level 5 x");
}

TEST_F(SLogTest, ConditionalForms_WriteOnlyWhenTrue) {
    // A bool as first argument is a condition, not part of the message.
    SLog::Network::Error(false, "no");
    SLog::Network::Warn(false, "no");
    EXPECT_TRUE(capture.Lines().empty());
    SLog::Network::Error(true, "yes");
    SLog::Network::Warn(1 > 0, "also");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "[Network] yes");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[1].text, "[Network] also");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Warning);
}

TEST_F(SLogTest, Exception_WritesMessageTypeAndFullText) {
    SLog::Manager::Exception("Startup failed", std::runtime_error("boom"));
    // The type appears twice: by its short name after "Exception", then with its namespace in
    // front of the message.
    ExpectOnly(LogLevel::Error,
               "[Manager] Startup failed. Exception runtime_error: std::runtime_error: boom");
}

TEST_F(SLogTest, ErrorWithCode_QueuesClientErrorAndWritesNoLine) {
    // The form with a code goes to the queue instead of the log; the number travels along as
    // intData.
    SLog::Assets::Error(VyxCore::ErrorReporting::Code::ASSET_BUNDLE_ERROR, 57, "");
    EXPECT_TRUE(capture.Lines().empty());
    auto errors = VyxCore::ErrorReporting::PopErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 1);
    EXPECT_EQ(errors[0].intData, 57);
}

}  // namespace
