/*
 * Owns the process's current consent service, created on first use.
 */
#include "platform/AdConsent.h"

#include "platform/RecordingAdConsent.h"

namespace platform {
namespace {

std::unique_ptr<AdConsent>& Held() {
    static std::unique_ptr<AdConsent> consent = std::make_unique<RecordingAdConsent>();
    return consent;
}

}  // namespace

AdConsent& AdConsent::Current() {
    return *Held();
}

// The replaced service is destroyed here, so a reference taken earlier from Current() must not be
// kept across this call.
void AdConsent::SetCurrent(std::unique_ptr<AdConsent> consent) {
    Held() = consent ? std::move(consent) : std::make_unique<RecordingAdConsent>();
}

}  // namespace platform
