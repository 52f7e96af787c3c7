/*
 * Both calls return finished tasks, and a request fails exactly while error_ holds a text.
 */
#include "platform/RecordingInAppReview.h"

#include "engine/Log.h"

namespace platform {

engine::Task<ReviewFlowRequest> RecordingInAppReview::RequestReviewFlow() {
    calls_.emplace_back("RequestReviewFlow");
    ReviewFlowRequest request;
    request.success = error_.empty();
    request.error = error_;
    // Only a success takes a number: success, failure, success gives "review-1", no info, then
    // "review-2".
    if (request.success) request.reviewInfo = "review-" + std::to_string(++requests_);
    return engine::Task<ReviewFlowRequest>::FromResult(std::move(request));
}

engine::Task<void> RecordingInAppReview::LaunchReviewFlow(const ReviewFlowRequest& request) {
    calls_.push_back("LaunchReviewFlow " + request.reviewInfo);
    engine::Log::Info("In-app review: launch " + request.reviewInfo);
    return engine::Task<void>::CompletedTask();
}

}  // namespace platform
