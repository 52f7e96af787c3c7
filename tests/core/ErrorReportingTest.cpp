/*
 * Exercises an error queue that is shared by the whole process: reporting appends, serializing
 * reads without removing, and popping hands over all entries and leaves the queue empty. Popped
 * entries can be pushed back, which is how errors survive a failed request.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/ErrorReporting.h"

namespace {

using VyxCore::ErrorReporting;

// The queue is static, so it is emptied on both sides of each test; otherwise entries would leak
// from one test into the next.
class ErrorReportingTest : public ::testing::Test {
  protected:
    void SetUp() override { ErrorReporting::PopErrors(); }
    void TearDown() override { ErrorReporting::PopErrors(); }
};

TEST_F(ErrorReportingTest, JSONString_OneEntryWithAbsentText) {
    EXPECT_EQ(ErrorReporting::JSONString(), "[]");
    EXPECT_FALSE(ErrorReporting::HasErrors());
    // The text argument is left out and must appear in the JSON as an empty string, not as null.
    ErrorReporting::ReportError(ErrorReporting::Code::ASSET_BUNDLE_ERROR, 57);
    EXPECT_TRUE(ErrorReporting::HasErrors());
    EXPECT_EQ(ErrorReporting::JSONString(), R"([{"code":1,"intData":57,"stringData":""}])");
}

TEST_F(ErrorReportingTest, JSONString_SeveralEntriesEscapedAndValid) {
    ErrorReporting::ReportError(2, 0, "say \"hi\" C:\\tmp");
    ErrorReporting::ReportError(0, -4, "line\nnext\x01");
    const std::string text = ErrorReporting::JSONString();
    EXPECT_EQ(text, R"([{"code":2,"intData":0,"stringData":"say \"hi\" C:\\tmp"},)"
                    R"({"code":0,"intData":-4,"stringData":"line\nnext\u0001"}])");
    // Parsing the result back proves that quotes, backslashes and control characters survive the
    // round trip.
    auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed[0]["stringData"], "say \"hi\" C:\\tmp");
    EXPECT_EQ(parsed[1]["stringData"], "line\nnext\x01");
    // Serializing leaves the queue as it was.
    EXPECT_EQ(ErrorReporting::PopErrors().size(), 2u);
}

TEST_F(ErrorReportingTest, PopThenPush_PutsCarriedErrorsBehindNewOnes) {
    EXPECT_TRUE(ErrorReporting::PopErrors().empty());
    ErrorReporting::ReportError(1, 10, "a");
    ErrorReporting::ReportError(1, 11, "b");
    auto carried = ErrorReporting::PopErrors();
    EXPECT_FALSE(ErrorReporting::HasErrors());
    ErrorReporting::ReportError(1, 12, "c");  // reported while the request was in flight
    // The request failed at the network level.
    ErrorReporting::PushErrors(carried);
    ErrorReporting::ReportError(ErrorReporting::Code::NETWORK_ERROR, 0, "Couldn't connect");
    auto queue = ErrorReporting::PopErrors();
    ASSERT_EQ(queue.size(), 4u);
    // Pushed entries go to the end in their own order: 12 was already queued, then come 10 and 11,
    // then the network error reported last.
    EXPECT_EQ(queue[0].intData, 12);
    EXPECT_EQ(queue[1].intData, 10);
    EXPECT_EQ(queue[2].intData, 11);
    EXPECT_EQ(queue[3].code, ErrorReporting::Code::NETWORK_ERROR);
    EXPECT_EQ(queue[3].stringData, "Couldn't connect");
}

}  // namespace
