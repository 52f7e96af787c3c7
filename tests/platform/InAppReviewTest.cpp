#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/InAppReview.h"
#include "platform/RecordingInAppReview.h"

namespace {

TEST(InAppReviewTest, RecordingService_AnswersAsToldAndRecordsTheCalls) {
    platform::InAppReview::SetCurrent(nullptr);
    auto* review = dynamic_cast<platform::RecordingInAppReview*>(&platform::InAppReview::Current());
    ASSERT_NE(review, nullptr) << "a recording service until another is set";
    EXPECT_FALSE(review->InstalledFromStore());

    engine::Task<platform::ReviewFlowRequest> ok = review->RequestReviewFlow();
    ASSERT_TRUE(ok.IsCompleted());
    EXPECT_TRUE(ok.Result().success);
    EXPECT_TRUE(review->LaunchReviewFlow(ok.Result()).IsCompleted());

    review->FailRequestsWith("NoPlayStore");
    engine::Task<platform::ReviewFlowRequest> failed = review->RequestReviewFlow();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result().success);
    EXPECT_EQ(failed.Result().error, "NoPlayStore");
    EXPECT_EQ(review->Calls(), (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow review-1",
                                                         "RequestReviewFlow"}));
    platform::InAppReview::SetCurrent(nullptr);
}

}  // namespace
