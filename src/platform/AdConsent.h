#pragma once
// The advertising-consent service: it keeps the player's answer and the legal form. The game asks
// it to update its consent information, then to show the form if one is required (the service
// decides), reads whether ads may be requested now, and can make it forget the stored answer.
// Each answer arrives once, with an error text or none. The process has one current service; on
// this machine it is a RecordingAdConsent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class AdConsent {
  public:
    struct UpdateParameters {
        bool tagForUnderAgeOfConsent = false;
    };
    // No error: the step finished.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~AdConsent() = default;

    virtual void Update(const UpdateParameters& parameters, Done done) = 0;
    // Done at once when no form is required; else once the player has dismissed the form.
    virtual void LoadAndShowFormIfRequired(Done dismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;

    static AdConsent& Current();
    // Null restores a fresh RecordingAdConsent.
    static void SetCurrent(std::unique_ptr<AdConsent> consent);
};

}  // namespace platform
