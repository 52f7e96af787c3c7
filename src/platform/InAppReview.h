#pragma once
// The platform's in-app review service: a review flow is asked for (it succeeds, or fails with a
// named error) and then launched with the answer. What the player sees there is the platform's.
// The process has one current service; on this machine it is a RecordingInAppReview.
#include <memory>
#include <string>

#include "engine/Task.h"

namespace platform {

struct ReviewFlowRequest {
    bool success = false;
    // The error's name when the request failed.
    std::string error;
    // What the platform hands back for the launch.
    std::string reviewInfo;
};

class InAppReview {
  public:
    virtual ~InAppReview() = default;

    virtual engine::Task<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual engine::Task<void> LaunchReviewFlow(const ReviewFlowRequest& request) = 0;
    // Whether the application was installed from the platform's store (reviews work only then).
    virtual bool InstalledFromStore() const = 0;

    static InAppReview& Current();
    // Replaces the current service; null restores a fresh RecordingInAppReview.
    static void SetCurrent(std::unique_ptr<InAppReview> review);
};

}  // namespace platform
