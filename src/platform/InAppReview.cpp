/*
 * Owns the current review service, creating the default one on first access.
 */
#include "platform/InAppReview.h"

#include "platform/RecordingInAppReview.h"

namespace platform {
namespace {

std::unique_ptr<InAppReview>& Held() {
    static std::unique_ptr<InAppReview> review = std::make_unique<RecordingInAppReview>();
    return review;
}

}  // namespace

InAppReview& InAppReview::Current() {
    return *Held();
}

void InAppReview::SetCurrent(std::unique_ptr<InAppReview> review) {
    // Assignment destroys the previous service; callers should fetch Current() again afterwards.
    Held() = review ? std::move(review) : std::make_unique<RecordingInAppReview>();
}

}  // namespace platform
