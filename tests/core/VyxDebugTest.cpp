/*
 * Follows a failed VyxDebug assertion to its two outputs, an error line in the log and a non-fatal
 * crash report, after which the caller carries on. The fixture captures the log and empties the
 * reports around each test, so the counts refer to one test alone.
 */
#include <gtest/gtest.h>

#include "core/VyxDebug.h"
#include "engine/CrashReports.h"
#include "engine/Log.h"

namespace {

class VyxDebugTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::CrashReports::Reset();
    }
    // Echo and reports are static state shared with other tests in the process, so both are put
    // back.
    void TearDown() override {
        engine::Log::SetEcho(true);
        engine::CrashReports::Reset();
    }

    // One error line and one non-fatal report, both carrying the message.
    void ExpectOneReport(const std::string& message) {
        const std::string text = "AssertFailedException: " + message;
        // ASSERT leaves the helper before [0] is read from an empty list; the test that called it
        // goes on.
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(capture.Lines()[0].text, text);
        ASSERT_EQ(engine::CrashReports::NonFatalReports().size(), 1u);
        EXPECT_EQ(engine::CrashReports::NonFatalReports()[0], text);
    }

    engine::LogCapture capture;
};

TEST_F(VyxDebugTest, FailedAssert_ReportsOnceAndReturns) {
    // Without arguments the message is not treated as a format, so {0} and the open brace come out
    // unchanged.
    VyxDebug::Assert(false, "deck {0} missing {");
    ExpectOneReport("deck {0} missing {");
}

TEST_F(VyxDebugTest, FormatForms_ReportTheFormattedMessage) {
    VyxDebug::Assert(false, "card {0} of {1}", 7, "deck");
    ExpectOneReport("card 7 of deck");
    // ExpectOneReport wants exactly one of each, so log and reports are emptied between the two
    // calls.
    capture.Clear();
    engine::CrashReports::Reset();
    VyxDebug::Fail("level {0}", 3);
    ExpectOneReport("level 3");
}

TEST_F(VyxDebugTest, PassingAssert_SendsNothing) {
    VyxDebug::Assert(true, "fine");
    VyxDebug::Assert(true, "fine {0}", 1);
    EXPECT_TRUE(VyxDebug::GTFO(true, "fine"));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(engine::CrashReports::NonFatalReports().empty());
}

TEST_F(VyxDebugTest, GTFO_ReportsAndTellsCallerToStop) {
    EXPECT_FALSE(VyxDebug::GTFO(false, "no user"));
    // Two lines but one report: GTFO's own line goes to the log alone.
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "AssertFailedException: no user");
    EXPECT_EQ(capture.Lines()[1].text, "GTFO: no user");
    EXPECT_EQ(engine::CrashReports::NonFatalReports().size(), 1u);
}

TEST_F(VyxDebugTest, HandleDialogResult_FillsTheSetsByButton) {
    VyxDebug::IgnoredAsserts().clear();
    VyxDebug::DisabledAsserts().clear();
    // Button 1 stores message and trace joined, button 2 the third line of the trace, and button 3
    // nothing. A trace of two lines has no third one and adds nothing.
    VyxDebug::HandleDialogResult(1, "msg", "a\nb\nc");
    VyxDebug::HandleDialogResult(2, "msg", "first\nsecond\nthird\nfourth");
    VyxDebug::HandleDialogResult(2, "msg", "short\ntrace");
    VyxDebug::HandleDialogResult(3, "msg", "x\ny\nz");
    EXPECT_EQ(VyxDebug::IgnoredAsserts(), (std::set<std::string>{"msga\nb\nc"}));
    EXPECT_EQ(VyxDebug::DisabledAsserts(), (std::set<std::string>{"third"}));
    // Reporting ignores both sets.
    VyxDebug::Fail("msg");
    EXPECT_EQ(engine::CrashReports::NonFatalReports().size(), 1u);
}

TEST_F(VyxDebugTest, LocalPrefBool_AlwaysReadsItsDefault) {
    VyxDebug::LocalPref_bool measure("measureMemory", false);
    // The call is accepted but does not change what is read afterwards.
    measure.SetValue(true);
    EXPECT_FALSE(measure.Value());
    EXPECT_FALSE(static_cast<bool>(measure));
    EXPECT_EQ(measure.Name(), "measureMemory");
    EXPECT_TRUE(measure.key().ends_with("/measureMemory"));
}

}  // namespace
