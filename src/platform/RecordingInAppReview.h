#pragma once
// An in-app review service that answers at once, as it was told, and records what it was asked
// ("RequestReviewFlow", "LaunchReviewFlow <review info>").
#include <string>
#include <vector>

#include "platform/InAppReview.h"

namespace platform {

class RecordingInAppReview : public InAppReview {
  public:
    engine::Task<ReviewFlowRequest> RequestReviewFlow() override;
    engine::Task<void> LaunchReviewFlow(const ReviewFlowRequest& request) override;
    bool InstalledFromStore() const override { return installedFromStore_; }

    // An empty error makes the request succeed.
    void FailRequestsWith(std::string error) { error_ = std::move(error); }
    void SetInstalledFromStore(bool installed) { installedFromStore_ = installed; }
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    std::string error_;
    bool installedFromStore_ = false;
    std::vector<std::string> calls_;
    int requests_ = 0;
};

}  // namespace platform
