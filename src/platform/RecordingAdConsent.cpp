/*
 * Answers the consent steps from the chosen outcome_. Update either calls back before it returns
 * or keeps the callback unanswered; the form step reports at once or waits in pendingForm_ until
 * DismissForm. Both log to calls_ before branching, so failed and unanswered calls are listed too.
 */
#include "platform/RecordingAdConsent.h"

#include <utility>

#include "engine/Log.h"

namespace platform {

void RecordingAdConsent::Update(const UpdateParameters& parameters, Done done) {
    calls_.push_back(std::string("Update underAgeOfConsent=") +
                     (parameters.tagForUnderAgeOfConsent ? "true" : "false"));
    switch (outcome_) {
        case Outcome::UpdateError:
            if (done) done(std::string("consent information could not be updated"));
            return;
        case Outcome::NeverAnswers:
            // Kept, so that the caller's callback lives as long as the service would hold it.
            pendingUpdate_ = std::move(done);
            return;
        default:
            if (done) done(std::nullopt);
            return;
    }
}

void RecordingAdConsent::LoadAndShowFormIfRequired(Done dismissed) {
    calls_.push_back("Form");
    switch (outcome_) {
        case Outcome::FormError:
            if (dismissed) dismissed(std::string("consent form could not be loaded"));
            return;
        case Outcome::FormShownThenDismissed:
            // Once answered, a later call reports a plain dismissal and leaves canRequestAds_ as
            // the player's answer set it, until Reset.
            if (!answered_) {
                engine::Log::Info("Consent form shown");
                pendingForm_ = std::move(dismissed);
                return;
            }
            break;
        case Outcome::GivenWithoutForm:
            // Grants again after a Reset, which cleared the flag.
            canRequestAds_ = true;
            break;
        default:
            break;
    }
    if (dismissed) dismissed(std::nullopt);
}

void RecordingAdConsent::Reset() {
    calls_.push_back("Reset");
    answered_ = false;
    canRequestAds_ = false;
}

void RecordingAdConsent::DismissForm(bool consented) {
    if (!pendingForm_) return;
    answered_ = true;
    canRequestAds_ = consented;
    // Moved out and cleared before the call, so FormShowing is already false inside the callback.
    Done dismissed = std::move(pendingForm_);
    pendingForm_ = nullptr;
    dismissed(std::nullopt);
}

}  // namespace platform
