#pragma once
// The consent service with no legal form of its own: it answers as it is told. By default the
// player has consented and no form is required. Every call is recorded ("Update
// underAgeOfConsent=false", "Form", "Reset").
#include <optional>
#include <string>
#include <vector>

#include "platform/AdConsent.h"

namespace platform {

class RecordingAdConsent : public AdConsent {
  public:
    enum class Outcome {
        GivenWithoutForm,
        UpdateError,
        FormError,
        // A form is required until the player has answered it once (DismissForm).
        FormShownThenDismissed,
        // The update's answer never comes.
        NeverAnswers,
    };

    void Update(const UpdateParameters& parameters, Done done) override;
    void LoadAndShowFormIfRequired(Done dismissed) override;
    bool CanRequestAds() const override { return canRequestAds_; }
    void Reset() override;

    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    void SetCanRequestAds(bool can) { canRequestAds_ = can; }
    bool FormShowing() const { return static_cast<bool>(pendingForm_); }
    // The player answers the shown form; its dismissal is reported.
    void DismissForm(bool consented);

    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    Outcome outcome_ = Outcome::GivenWithoutForm;
    bool canRequestAds_ = true;
    bool answered_ = false;
    Done pendingForm_;
    Done pendingUpdate_;
    std::vector<std::string> calls_;
};

}  // namespace platform
